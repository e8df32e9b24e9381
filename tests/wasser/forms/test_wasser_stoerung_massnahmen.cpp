// The measures page of the water fault form: loading writes nothing, every
// edit into the record, the cost field's whole numbers, the take-over and
// clear buttons of the two dates, the findings inside the combined text.
#include "wasser/forms/cwassermassnahmen_widget.h"

#include "tests/support/formpruefung.h"
#include "tests/wasser/forms/wasser_stoerung_seiten_testhilfen.h"

#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/czeitvdn.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using orvesta::test::WasserSeitenTest;
using orvesta::test::wasser_artefakt;

// The fixture owns the fault and the pages get it as a raw pointer. fs is a fixture member and the
// pages are locals of the test body, so a page is destroyed before the fault it points to.
class WasserMassnahmen : public WasserSeitenTest {
protected:
    void SetUp() override
    {
        WasserSeitenTest::SetUp();
        // The version is set before a test builds its page, so the page is constructed and loaded
        // under version 40.
        setze_kundenversion(40);
        fs = stoerung(2013);
    }
    QString text(int spalte) const { return QString(fs->gib_string(spalte)); }
    std::unique_ptr<CWasserStoerung> fs;
};

TEST_F(WasserMassnahmen, ZeigtOhneZuSchreibenUndSchreibtJedeEingabe)
{
    CWasserMassnahmen_widget seite(nullptr, "massnahmen");
    EXPECT_EQ(seite.objectName(), QStringLiteral("ui_WasserMassnahmen"));
    // Text entered while no fault is set: the page has to accept it without a record to write to,
    // and loading must then replace it with the stored firm.
    seite.form.fFirma->setText(QStringLiteral("niemand"));
    fs->setze_meldungstext(CQString("Meldung"));
    fs->setze_string(e_ws_s_firma, CQString("Tiefbau GmbH"));
    // CZeitVDN takes day, month, year, hour, minute, second and a last part, so 3, 4, 2013 is 3
    // April. The 15 seconds are a probe: the field shows minutes, so a write-back during loading
    // would turn them into 0.
    fs->setze_zeit(e_ws_v_beseitigung, CZeitVDN(3, 4, 2013, 8, 30, 15, 0));
    fs->setze_uint(e_ws_i_kosten, 0);
    const CQString block = fs->gib_textblock();
    seite.setze_stoerung(fs.get());
    EXPECT_EQ(seite.form.fFirma->text(), QStringLiteral("Tiefbau GmbH"));
    EXPECT_EQ(seite.form.fKosten->text(), QStringLiteral("0"));
    EXPECT_EQ(seite.form.fBeseitigung->gib_qdatetime().date(), QDate(2013, 4, 3));
    // Loading writes nothing back.
    EXPECT_EQ(QString(fs->gib_textblock()), QString(block));
    EXPECT_EQ(fs->gib_zeit(e_ws_v_beseitigung).gib_qdatetime().time().second(), 15);

    // The object name makes the value of each field different, so a field tied to the wrong column
    // fails the comparison. The leading blank shows that the text is stored untrimmed.
    const std::pair<QLineEdit*, int> zeilen[] = {{seite.form.fCenterLeitung, e_ws_s_cleitung},
                                                 {seite.form.fAuftragsnummer, e_ws_s_auftragnr},
                                                 {seite.form.fFirma, e_ws_s_firma},
                                                 {seite.form.fBestellschein, e_ws_s_bestellung_firma}};
    for (const auto& [feld, spalte] : zeilen) {
        feld->setText(QStringLiteral(" A-") + feld->objectName());
        EXPECT_EQ(text(spalte), QStringLiteral(" A-") + feld->objectName());
    }
    seite.form.fStoerungsbeseitigung->setPlainText(QStringLiteral("Rohr getauscht"));
    EXPECT_EQ(text(e_ws_s_beseitigung1), QStringLiteral("Rohr getauscht"));
    seite.form.fStoerungsbeseitigungZusatz->setPlainText(QStringLiteral("Asphalt folgt"));
    EXPECT_EQ(text(e_ws_s_beseitigung2), QStringLiteral("Asphalt folgt"));
    // The findings are the middle section; the report text stays.
    seite.form.fFeststellungen->setPlainText(QStringLiteral("Längsriss"));
    EXPECT_EQ(QString(fs->gib_feststellungen()), QStringLiteral("Längsriss"));
    EXPECT_EQ(QString(fs->gib_meldungstext()), QStringLiteral("Meldung"));

    // Nothing was entered for this fault: an unset cost gives an empty field, whereas the stored 0
    // above is shown as "0". Findings entered without a report text still write both separators,
    // so the block reads separator, Befund, separator and the findings remain the middle section.
    auto leer = stoerung(2011);
    CWasserMassnahmen_widget zweite;
    zweite.setze_stoerung(leer.get());
    EXPECT_EQ(zweite.form.fKosten->text(), QString());
    zweite.form.fFeststellungen->setPlainText(QStringLiteral("Befund"));
    EXPECT_EQ(QString(leer->gib_textblock()), QString(CWasserStoerung::gib_textblock_trenner()) + "Befund" +
                                                  QString(CWasserStoerung::gib_textblock_trenner()));
}

TEST_F(WasserMassnahmen, KostenNurAlsGanzeZahl)
{
    CWasserMassnahmen_widget seite;
    seite.setze_stoerung(fs.get());
    // 99999999 stands for an unset cost. A group dot, a decimal comma, words, an empty field and a
    // number too large for 32 bits all end there. -5 is accepted and stored as its unsigned
    // counterpart 4294967291.
    const std::pair<const char*, unsigned> faelle[] = {
        {"1500", 1500u},     {"1234567", 1234567u}, {"1.500", 99999999u}, {"15,5", 99999999u},
        {"zwölf", 99999999u}, {"", 99999999u},      {"-5", static_cast<unsigned>(-5)},
        {"99999999", 99999999u}, {"99999999999", 99999999u}};
    for (const auto& [eingabe, wert] : faelle) {
        // QLineEdit emits textChanged only if the text differs. The x in between makes every case
        // a real change, whatever the field showed before.
        seite.form.fKosten->setText(QStringLiteral("x"));
        seite.form.fKosten->setText(QString::fromUtf8(eingabe));
        EXPECT_EQ(fs->gib_uint(e_ws_i_kosten), wert) << eingabe;
    }
    // -5 reads back as -5, the unset value as empty.
    seite.form.fKosten->setText(QStringLiteral("-5"));
    // A second page has to read the value from the fault, so this checks the way back from
    // 4294967291 to a signed -5.
    CWasserMassnahmen_widget zweite;
    zweite.setze_stoerung(fs.get());
    EXPECT_EQ(zweite.form.fKosten->text(), QStringLiteral("-5"));
}

TEST_F(WasserMassnahmen, UebernehmenUndLoeschenDerTermine)
{
    CWasserMassnahmen_widget seite;
    seite.setze_stoerung(fs.get());
    struct SFall {
        QPushButton* jetzt;
        QPushButton* leeren;
        int spalte;
    };
    for (const SFall& f : {SFall{seite.form.ABeseitigung, seite.form.CBeseitigung, e_ws_v_beseitigung},
                           SFall{seite.form.AFremdvergabe, seite.form.CFremdvergabe, e_ws_v_fremdvergabe}}) {
        // The stored time has no milliseconds. A start of 10:00:05.700 is therefore cut to
        // 10:00:05.000 below, otherwise a click within the same second would seem to lie before
        // it.
        const QDateTime vorher = QDateTime::currentDateTime();
        f.jetzt->click();
        const QDateTime gespeichert = fs->gib_zeit(f.spalte).gib_qdatetime();
        // To the second, although the field shows minutes only.
        EXPECT_GE(gespeichert, vorher.addMSecs(-vorher.time().msec()));
        EXPECT_LE(gespeichert, QDateTime::currentDateTime());
        EXPECT_EQ(gespeichert.time().msec(), 0);
        f.leeren->click();
        // A cleared date is not a null value but a CZeitVDN with day 0, month 0 and year 3001,
        // which ist_ungueltig reports as invalid.
        const CZeitVDN leer = fs->gib_zeit(f.spalte);
        EXPECT_EQ(leer.gib_tag(), 0);
        EXPECT_EQ(leer.gib_monat(), 0);
        EXPECT_EQ(leer.gib_jahr(), 3001);
        EXPECT_TRUE(leer.ist_ungueltig());
    }
    // Day 6 and month 5 differ, so swapped parts would show up in the month.
    seite.form.fFremdvergabe->setDateTime(QDateTime(QDate(2013, 5, 6), QTime(7, 8)));
    EXPECT_EQ(fs->gib_zeit(e_ws_v_fremdvergabe).gib_monat(), 5);
}

TEST_F(WasserMassnahmen, TextePassenUndBildschirmfoto)
{
    // The default locale applies to QLocale objects constructed later, so it is set before the
    // page is built.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // A seven-digit cost and a long firm name with umlaut and ampersand put the width check under
    // load.
    fs->setze_uint(e_ws_i_kosten, 1234567);
    fs->setze_string(e_ws_s_firma, CQString("Tiefbau Müller GmbH & Co. KG"));
    CWasserMassnahmen_widget seite;
    seite.setze_stoerung(fs.get());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&seite));
    // expandedTo takes the larger value for width and height separately, so the page grows to its
    // size hint where needed and shrinks in neither direction.
    seite.resize(seite.size().expandedTo(seite.sizeHint()));
    EXPECT_TRUE(seite.grab().save(wasser_artefakt(QStringLiteral("wasser_massnahmenseite.png"))));
}

}  // namespace
