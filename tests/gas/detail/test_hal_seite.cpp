// The pipelines and house connections page: typed values stored by column
// (0 and unset kept apart), filling without writing back, the
// construction-year row, the cause text behind cause "99", the input links
// and the page hosted in the real fault form.
#include "gas/detail/cgashal_widget.h"
#include "gas/detail/gas_meldungsseiten_registrierung.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "tests/gas/forms/gas_formular_testhilfen.h"
#include "tests/gas/forms/gas_stoerungsformular_testhilfen.h"
#include "tests/support/formpruefung.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/widgets/clineedit.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>

using orvesta::test::CGasFormularUmgebung;
using orvesta::test::CGasTestZugriff;

namespace {

// What a number column reads as when nothing has been entered. It lies well inside the range of
// unsigned as well as double, so one expectation value serves decimal and integer columns and the
// cast in the integer branch loses nothing.
constexpr double kUnset = 99999999.0;

// Reads the catalogues once for the suite, while fzugriff is created anew with each test. The
// tests declare the environment first, then the record, then the page, so destruction runs the
// other way round and a page can still reach its record while it closes.
class HalSeite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { orvesta::test::lies_gas_kataloge(); }
    // Hands ownership to the test. The page gets only the raw pointer from get(), so the returned
    // unique_ptr has to be declared before the page that uses it.
    std::unique_ptr<CGasStoerung> neue_stoerung(int jahr = 2022, const char* stoerort = "1")
    {
        auto s = std::make_unique<CGasStoerung>(CGasSchluessel(4, CQString("9870001"), CQString("00001"), jahr));
        s->setze_string(e_gs_s_stoerort, CQString(stoerort));
        return s;
    }
    CGasTestZugriff fzugriff;
};

TEST_F(HalSeite, GetippteWerteLandenInIhrerSpalte)
{
    CGasFormularUmgebung umgebung;
    auto s = neue_stoerung();
    CGasHAL_widget seite;
    seite.setze_stoerung(s.get());
    struct SFall {
        QLineEdit* feld;
        const char* text;
        int spalte;
        double wert;  // decimal columns
        bool gleitkomma;
    };
    // The rows run in order on one page and one record, so each starts from what the last one
    // stored. Typing "0" after "2.5" gives 0.0, and the empty text after that gives 99999999,
    // which shows that clearing a field resets the column instead of leaving the 0. In the same
    // way "-5" after "1987" ends as unset, not as the old year. "2.5" and "0,4" cover both decimal
    // separators.
    const SFall faelle[] = {
        {seite.fMOPE, "2.5", e_gs_d_mop, 2.5, true},
        {seite.fMOPE, "0", e_gs_d_mop, 0.0, true},
        {seite.fMOPE, "", e_gs_d_mop, kUnset, true},
        {seite.fMOPE, "abc", e_gs_d_mop, kUnset, true},
        {seite.fdruckE, "0,4", e_gs_d_druck, 0.4, true},
        {seite.fdruckE, "", e_gs_d_druck, kUnset, true},
        {seite.fDNE, "100", e_gs_i_dn, 100, false},
        {seite.fDNE, "0", e_gs_i_dn, 0, false},
        {seite.fDNE, "DN", e_gs_i_dn, kUnset, false},
        {seite.fDNE, "", e_gs_i_dn, kUnset, false},
        {seite.fbjahrE, "1987", e_gs_i_ubj, 1987, false},
        {seite.fbjahrE, "-5", e_gs_i_ubj, kUnset, false},
    };
    for (const SFall& f : faelle) {
        orvesta::test::tippe_gas_feld(f.feld, QString::fromUtf8(f.text));
        // Picks the getter that matches the column type. The object name and the typed text go
        // into the message because several rows share a field.
        if (f.gleitkomma)
            EXPECT_DOUBLE_EQ(s->gib_double(f.spalte, true), f.wert) << f.feld->objectName().toStdString() << " " << f.text;
        else
            EXPECT_EQ(s->gib_uint(f.spalte, true), static_cast<unsigned>(f.wert))
                << f.feld->objectName().toStdString() << " " << f.text;
    }
    orvesta::test::tippe_gas_feld(seite.fMaterialE, QStringLiteral("PE 80"));
    EXPECT_EQ(s->gib_string(e_gs_s_material_e), QStringLiteral("PE 80"));
}

TEST_F(HalSeite, FuellenZeigtNullAlsNullUndSchreibtNichtsZurueck)
{
    CGasFormularUmgebung umgebung;
    auto s = neue_stoerung();
    s->setze_double(e_gs_d_mop, 0.0);
    s->setze_double(e_gs_d_druck, 1234567.0);
    s->setze_uint(e_gs_i_dn, 0);
    s->setze_uint(e_gs_i_ubj, 1999);
    s->setze_string(e_gs_s_material_e, CQString("Stahl"));
    s->setze_string(e_gs_s_mop, CQString("2"));
    s->setze_string(e_gs_s_eursache_anm, CQString("Wurzel"));
    // Taken before the page exists, so the comparison covers the page's constructor as well as the
    // loading.
    const QStringList vorher = orvesta::test::gas_stoerungsabbild(*s);
    auto leer = neue_stoerung();  // records outlive their pages
    CGasHAL_widget seite;
    seite.setze_stoerung(s.get());
    EXPECT_EQ(orvesta::test::gas_stoerungsabbild(*s), vorher);
    EXPECT_EQ(seite.fMOPE->text(), QStringLiteral("0"));
    EXPECT_EQ(seite.fDNE->text(), QStringLiteral("0"));
    // The number is shown with six significant digits: 1234567 has a decimal exponent of 6, which
    // reaches that precision, so the text changes to exponent form and is rounded to 1.23457e+06.
    // Written back, it would become 1234570, and the comparison with the snapshot would notice.
    EXPECT_EQ(seite.fdruckE->text(), QStringLiteral("1.23457e+06"));
    EXPECT_EQ(seite.fbjahrE->text(), QStringLiteral("1999"));
    EXPECT_EQ(seite.fMaterialE->text(), QStringLiteral("Stahl"));
    EXPECT_EQ(QString(seite.fMOPAuswahl->gib_text()), QStringLiteral("2"));
    EXPECT_EQ(QString(seite.ftextursacheE->gib_text()), QStringLiteral("Wurzel"));

    // Never entered: empty fields.
    seite.setze_stoerung(leer.get());
    // These four fields held values of the first record a moment ago, so loading has to clear them
    // actively.
    for (QLineEdit* f : {seite.fMOPE, seite.fDNE, seite.fdruckE, seite.fbjahrE}) EXPECT_TRUE(f->text().isEmpty());
    // A code its catalogue lacks leaves the pick list as it was.
    leer->setze_string(e_gs_s_mop, CQString("X7"));
    seite.setze_stoerung(leer.get());
    // The "2" still comes from the first record and has stayed through both loads of the second
    // one. What the list shows can therefore differ from the stored code, and the next check
    // confirms that the stored "X7" is not replaced by it.
    EXPECT_EQ(QString(seite.fMOPAuswahl->gib_text()), QStringLiteral("2"));
    EXPECT_EQ(QString(leer->gib_string(e_gs_s_mop)), QStringLiteral("X7"));
}

TEST_F(HalSeite, BaujahrzeileNachOrtJahrUndKundenversion)
{
    struct SFall {
        const char* stoerort;
        int jahr;
        unsigned kunde;
        bool sichtbar;
    };
    // The first two rows are the hidden combination: customer 2, year 2017, location 1 or 8. Each
    // of the other three changes one condition of the first row, namely the year to 2018, the
    // location to 3 or the customer to 1, and that alone brings the row back.
    const SFall faelle[] = {
        {"1", 2017, 2, false}, {"8", 2017, 2, false}, {"1", 2018, 2, true},
        {"3", 2017, 2, true},  {"1", 2017, 1, true},
    };
    for (const SFall& f : faelle) {
        // The customer number has to be in force before the page is built and loaded, so each row
        // gets its own environment, declared first.
        CGasFormularUmgebung umgebung(f.kunde);
        auto s = neue_stoerung(f.jahr, f.stoerort);
        CGasHAL_widget seite;
        seite.setze_stoerung(s.get());
        // Asks isHidden() and not isVisible(): the page itself is never shown, so isVisible()
        // would be false for all its children whatever the rule decided.
        for (QWidget* w : std::initializer_list<QWidget*>{seite.Lbaujahr, seite.fbjahrAuswahl, seite.fbjahrE})
            EXPECT_EQ(!w->isHidden(), f.sichtbar) << f.stoerort << " " << f.jahr << " " << f.kunde;
        // The form's own decision replaces the page's.
        seite.zeige_baujahrfelder(true);
        // Matters for the first two rows, where loading had just hidden the field.
        EXPECT_FALSE(seite.fbjahrE->isHidden());
    }
}

TEST_F(HalSeite, UrsachentextNurBeiAndererUrsache)
{
    CGasFormularUmgebung umgebung;
    auto s = neue_stoerung();
    s->setze_string(e_gs_s_eursache, CQString("99"));
    CGasHAL_widget seite;
    // Disabled by hand before loading. Otherwise a field that was enabled from the start could not
    // be told apart from one that loading had enabled.
    seite.ftextursacheE->setze_aktiv(false);
    seite.setze_stoerung(s.get());
    EXPECT_TRUE(seite.ftextursacheE->gib_pflicht());
    EXPECT_FALSE(seite.ftextursacheE->isEnabled()) << "loading does not enable";

    seite.fEreignisursacheAuswahl->gib_edit()->setText(QStringLiteral("99"));
    // The slot is called directly with the pick list whose text was just set, which stands for the
    // user's choice. Unlike loading, this path also switches the field on.
    seite.auswahl_geandert_slot(seite.fEreignisursacheAuswahl);
    EXPECT_TRUE(seite.ftextursacheE->isEnabled());
    orvesta::test::tippe_gas_feld(seite.ftextursacheE, QStringLiteral("Frost"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_eursache_anm)), QStringLiteral("Frost"));

    seite.fEreignisursacheAuswahl->gib_edit()->setText(QStringLiteral("2"));
    // Leaving "99" has to undo everything the cause text brought with it: "Frost" goes from the
    // record as well as from the field, and the field is neither mandatory nor enabled afterwards.
    // A text left in the record would describe a cause that is no longer chosen.
    seite.auswahl_geandert_slot(seite.fEreignisursacheAuswahl);
    EXPECT_EQ(QString(s->gib_string(e_gs_s_eursache)), QStringLiteral("2"));
    EXPECT_TRUE(s->gib_string(e_gs_s_eursache_anm).isEmpty());
    EXPECT_TRUE(seite.ftextursacheE->text().isEmpty());
    EXPECT_FALSE(seite.ftextursacheE->gib_pflicht());
    EXPECT_FALSE(seite.ftextursacheE->isEnabled());
}

TEST_F(HalSeite, AuswahlSchreibtIhreSpalteUndMeldetSichAb)
{
    CGasFormularUmgebung umgebung;
    auto s = neue_stoerung();
    {
        CGasHAL_widget seite;
        // Runs before any record is set, so the slot has to return without touching a column.
        seite.auswahl_geandert_slot(seite.fBauteilAuswahl);  // no record: nothing
        seite.setze_stoerung(s.get());
        // The link is made by loading alone, before anything is chosen.
        EXPECT_EQ(s->gib_eingabe(e_gs_s_bauteil), seite.fBauteilAuswahl->gib_eingabeinterface());
        struct SFall {
            CPopupAuswahl* auswahl;
            int spalte;
        };
        for (const SFall& f : {SFall{seite.fDNAuswahl, e_gs_s_dn}, SFall{seite.fLeckagegroesseAuswahl, e_gs_s_leckage},
                               SFall{seite.fBauteilAuswahl, e_gs_s_bauteil}}) {
            f.auswahl->gib_edit()->setText(QStringLiteral("3"));
            seite.auswahl_geandert_slot(f.auswahl);
            EXPECT_EQ(QString(s->gib_string(f.spalte)), QStringLiteral("3")) << f.spalte;
        }
    }
    // The inner block has destroyed the page while the record lives on. Its pick lists must have
    // taken their links out by then, or the record would keep pointers to destroyed inputs. Eight
    // columns are checked, not only the three that were changed, because loading links them
    // without a choice.
    for (int spalte : {e_gs_s_mop, e_gs_s_dn, e_gs_s_material, e_gs_s_bjahr, e_gs_s_eursache, e_gs_s_erstmeldung,
                       e_gs_s_leckage, e_gs_s_bauteil})
        EXPECT_EQ(s->gib_eingabe(spalte), nullptr) << spalte;
}

using HalImFormular = orvesta::test::GasStoerungsformularTest;

TEST_F(HalImFormular, LeitungsseiteAlsObjektseite)
{
    orvesta::test::lies_gas_kataloge();
    // The page has to be registered before the form is constructed and asked for it below.
    registriere_gas_meldung_hal_schaden_oe();
    CGasStoerung* s = stoerung(netz(2023));
    s->setze_string(e_gs_s_ua, CQString("11"));
    s->setze_string(e_gs_s_stoerort, CQString("1"));
    s->setze_double(e_gs_d_mop, 0.0);
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    // gib_seite hands out the page by its kind, so the cast also confirms that the registered page
    // is of the expected class; the assertion stops the test before a null pointer is used.
    auto* seite = dynamic_cast<CGasHAL_widget*>(f.gib_seite(EGasStoerungsseite::hal));
    ASSERT_NE(seite, nullptr);
    EXPECT_TRUE(tabs(f).contains(QStringLiteral("Leitungen u. Hausanschlüsse"))) << tabs(f).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(seite->gib_stoerung(), s);
    EXPECT_EQ(seite->fMOPE->text(), QStringLiteral("0"));
    // Agrees with the construction-year rule above: a 2023 report lies past the 2017 cases in
    // which the row disappears.
    EXPECT_FALSE(seite->fbjahrE->isHidden());
    // Gives the page its preferred size first, so that the text check and the picture measure the
    // layout at the size it asks for.
    seite->resize(seite->sizeHint());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(seite));
    orvesta::test::speichere_gas_bild(seite, "gas_hal_seite.png");
}

}  // namespace
