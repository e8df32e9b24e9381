// The staff chooser of the job-order page: the header's process owner
// (kept as the voltage level's default when the setting asks for it) and
// the item's desired staff member; a cancel changes nothing.
#include "tests/zevav/entry/orders/auftrag_testhilfe.h"

#include "foundation/gui/cmitarbeiterauswahl.h"
#include "zevav/model/verantwortliche.h"

#include <QTimer>

#include <map>

namespace {

// Drives the staff chooser without a user by replacing its data source and its table widget. The
// fixture registers both replacements globally and removes them again in its destructor. A test
// first queues an answer with antworte, then calls the slot or clicks the button that opens the
// chooser; the timer takes the first row or cancels. Afterwards the test compares the fault or the
// job order with the single record P17.
struct SSatz {
    std::map<int, QString> felder;
};

class CTestQuelle : public CMitarbeiterQuelle {
public:
    std::vector<SSatz> saetze;
    std::vector<CMitarbeiter*> gib_mitarbeiterliste() const override
    {
        std::vector<CMitarbeiter*> liste;
        // The pointers are really SSatz addresses, which gib_string casts back; nothing may use
        // them as a CMitarbeiter. They point into saetze, so the vector must not change while a
        // list is in use.
        for (const SSatz& s : saetze) liste.push_back(reinterpret_cast<CMitarbeiter*>(const_cast<SSatz*>(&s)));
        return liste;
    }
    CQString gib_string(const CMitarbeiter* m, int feld) const override
    {
        const auto* s = reinterpret_cast<const SSatz*>(m);
        const auto it = s->felder.find(feld);
        return it == s->felder.end() ? CQString() : CQString(it->second);
    }
};

}  // namespace

// Stands outside the anonymous namespace; its meta-object code comes from the .moc include at the
// end of the file.
class CTestAuswahltabelle : public QWidget, public CAuswahlTabelleZugang {
    Q_OBJECT
public:
    explicit CTestAuswahltabelle(QWidget* eltern) : QWidget(eltern) {}
    QWidget* gib_widget() override { return this; }
    void setze_spalte(int, const CQString&, int) override {}
    void setze_tooltip(const CQString& text) override { setToolTip(text); }
    void neue_zeile(const QList<QVariant>& werte, bool) override { zeilen << werte; }
    void loesche_zeilen() override { zeilen.clear(); }
    void beende_fuellen() override {}
    CQString gib_schluessel() const override { return fschluessel; }
    void nimm(int zeile)
    {
        // The first cell of a row is its key. It must be set before the signal, since a directly
        // connected receiver may ask gib_schluessel at once.
        fschluessel = CQString(zeilen.at(zeile).at(0).toString());
        emit uebernehmen_signal();
    }
    void abbrechen() { emit abbruch_signal(); }
    QList<QList<QVariant>> zeilen;
    CQString fschluessel;
signals:
    void uebernehmen_signal();
    void abbruch_signal();
};

namespace {

class AuftragMitarbeiter : public auftrag_test::AuftragTest {
protected:
    AuftragMitarbeiter() : fvorgabe(gib_vorgabe_verantwortlicher())
    {
        SSatz s;
        s.felder = {{MA_PERSONALNUMMER, "P17"}, {MA_VORNAME, "Eva"},        {MA_NAME, "Muster"},
                    {MA_ORGANISATION, "Netz"},  {MA_TELEFON, "0815-17"}, {MA_BEREICH, "Zevav"}};
        fquelle.saetze.push_back(s);
        setze_mitarbeiter_quelle(&fquelle);
        setze_auswahltabellen_macher([this](int, QWidget* eltern) {
            // A new table for each chooser, owned by its Qt parent; ftabelle points to the latest.
            ftabelle = new CTestAuswahltabelle(eltern);
            return ftabelle;
        });
    }
    ~AuftragMitarbeiter() override
    {
        // The source and the lambda refer to this fixture, so both are unregistered before its
        // members are destroyed.
        setze_mitarbeiter_quelle(nullptr);
        setze_auswahltabellen_macher(nullptr);
        setze_vorgabe_verantwortlicher(fvorgabe);
    }
    // The next chooser takes the first row, or is cancelled.
    void antworte(bool nehmen)
    {
        // Call this before opening the chooser: the zero timer fires once an event loop runs, by
        // which time the table must exist. With no rows it cancels even if a row was wanted, so
        // the chooser still gets an answer.
        QTimer::singleShot(0, [this, nehmen] {
            ASSERT_NE(ftabelle, nullptr);
            if (nehmen && !ftabelle->zeilen.isEmpty())
                ftabelle->nimm(0);
            else
                ftabelle->abbrechen();
        });
    }
    CTestQuelle fquelle;
    CTestAuswahltabelle* ftabelle = nullptr;
    bool fvorgabe;
};

TEST_F(AuftragMitarbeiter, ProzessverantwortlicherGewaehltUndVorgemerkt)
{
    // The defaults outlive the test and the destructor restores just the flag, so number, name and
    // telephone (4, 5, 6) are saved here. A fault of group 5 uses level 3.
    const CQString alt[] = {gib_verantwortlichen_vorgabe(3, 4), gib_verantwortlichen_vorgabe(3, 5),
                            gib_verantwortlichen_vorgabe(3, 6)};
    setze_vorgabe_verantwortlicher(true);
    CStoerung* s = fault(5, "G2");
    s->setze_vadromitarbeiter(CQString("Alt / Otto Alt"));
    CAuftragheader* h = seite(s)->gib_header();
    antworte(false);
    h->verantwortlicher_slot();
    EXPECT_EQ(s->gib_vadromitarbeiter(), CQString("Alt / Otto Alt"));

    antworte(true);
    h->verantwortlicher_slot();
    EXPECT_EQ(s->gib_vadromitarbeiter(), CQString("Netz / Eva Muster"));
    EXPECT_EQ(s->gib_vadrouebergriff(), CQString("P17"));
    EXPECT_EQ(s->gib_vadrofomess(), CQString("0815-17"));
    EXPECT_EQ(h->LPVlangname->text(), QStringLiteral("Netz / Eva Muster"));
    EXPECT_EQ(gib_verantwortlichen_vorgabe(3, 4), CQString("P17"));
    EXPECT_EQ(gib_verantwortlichen_vorgabe(3, 5), CQString("Netz / Eva Muster"));
    EXPECT_EQ(gib_verantwortlichen_vorgabe(3, 6), CQString("0815-17"));
    // Reached even after a mismatch, as the checks above are EXPECTs.
    speichere_auftragsverantwortlichen_hs(alt[0], alt[1], alt[2]);
}

TEST_F(AuftragMitarbeiter, WunschmitarbeiterDesAuftrags)
{
    CStoerung* s = fault(2, "G2");
    // Status 1 leaves the item editable; click() on a disabled button would do nothing.
    CAuftrag* a = auftrag(s, "1", 1);
    CAuftragItem* it = item(a);
    antworte(false);
    it->bearbeiterSlot();
    EXPECT_EQ(a->gib_string(CAuftrag::SPALTE_BEARBEITER), CQString());
    antworte(true);
    it->pBWunschmitarbeiter->click();
    EXPECT_EQ(a->gib_string(CAuftrag::SPALTE_BEARBEITER), CQString("P17"));
    EXPECT_EQ(a->gib_string(CAuftrag::SPALTE_BEARBEITER_TEXT), CQString("Netz / Eva Muster"));
    EXPECT_EQ(it->LMlangname->text(), QStringLiteral("Netz / Eva Muster"));
}

}  // namespace

#include "test_auftrag_mitarbeiter.moc"
