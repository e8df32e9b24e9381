// The plant pages of the damage form: filled from the damage without
// writing back, every field written into its column at once with the
// signal, the number fields' conversion, the construction-type preset from
// the fault location and the manufacturer combo.
#include "tests/damage/schadenseiten_testhilfe.h"

#include "damage/canlageflwidget.h"
#include "damage/canlagekawidget.h"
#include "damage/canlagenswidget.h"
#include "damage/canlageuwwidget.h"

#include "zevav/model/cvdnfehlerort.h"

#include "foundation/widgets/ccombobox.h"

#include <QTest>

#include <functional>
#include <memory>

using namespace schadenseiten_test;

namespace {

class AnlagenSeiten : public SeitenTest {
protected:
    // A damage with every plant column set.
    std::unique_ptr<CSchaden> voller_schaden()
    {
        auto s = std::make_unique<CSchaden>(schluessel());
        s->setze_string(e_d_s_anl_name, CQString("Station Nord"));
        s->setze_string(e_d_s_anl_hersteller, CQString("ABB"));
        s->setze_string(e_d_s_anl_konst, CQString("02"));
        s->setze_string(e_d_s_anl_funktion, CQString("F1"));
        s->setze_uint(e_d_i_anl_baujahr, 1987);
        s->setze_string(e_d_s_anl_mastmat, CQString("2"));
        s->setze_string(e_d_s_anl_kabeltyp, CQString("K1"));
        s->setze_uint(e_d_i_anl_anzss, 2);
        s->setze_uint(e_d_i_anl_anzltgfeld, 7);
        s->setze_uint(e_d_i_anl_anzsonstfeld, 0);
        return s;
    }

    // Every value of the plant columns, to compare before and after.
    static std::vector<QString> werte(const CSchaden& s)
    {
        std::vector<QString> w;
        for (unsigned int id : {15u, 16u, 17u, 18u, 20u, 21u}) w.push_back(s.gib_string(id));
        for (unsigned int id : {19u, 22u, 23u, 24u}) w.push_back(QString::number(s.gib_uint(id)));
        return w;
    }

    // A fault location with that code and a damage linked to it.
    std::unique_ptr<CVDNFehlerort> fehlerort(CSchaden& s, const char* code)
    {
        auto fo = std::make_unique<CVDNFehlerort>(std::string(code));
        s.setze_fehlerort(fo.get());
        return fo;
    }
};

TEST_F(AnlagenSeiten, FuellenZeigtDieWerteUndSchreibtNichts)
{
    auto s = voller_schaden();
    const auto vorher = werte(*s);
    CAnlageFLWidget fl(s.get(), &feltern, "AnlageFl", false, Qt::WindowFlags());
    SignalZaehler zfl(&fl);
    CAnlageKAWidget ka(s.get(), &feltern, "AnlageKa", false, Qt::WindowFlags());
    CAnlageNSWidget ns(s.get(), &feltern, "AnlageNS", false, Qt::WindowFlags());
    CAnlageUWWidget uw(s.get(), &feltern, "AnlageUW", false, Qt::WindowFlags());
    EXPECT_EQ(werte(*s), vorher);
    EXPECT_EQ(zfl.anzahl, 0);
    EXPECT_EQ(fl.objectName(), QStringLiteral("AnlageFl"));

    const struct {
        QWidget* seite;
        const char* feld;
        const char* text;
    } felder[] = {
        {&fl, "fanlagennamenlineEdit", "Station Nord"}, {&fl, "fbaujahrlineEdit", "1987"},
        {&ka, "fanlagennamenlineEdit", "Station Nord"}, {&uw, "fsslineEdit", "2"},
        {&uw, "fltgfeldlineEdit", "7"},                 {&uw, "fsonstfeldlineEdit", "0"},
    };
    for (const auto& f : felder) EXPECT_EQ(kind<QLineEdit>(f.seite, f.feld)->text(), QString::fromLatin1(f.text)) << f.feld;
    const struct {
        QWidget* seite;
        const char* feld;
        const char* schluessel;
    } auswahlen[] = {
        {&fl, "fmaterialmastPopupAuswahl", "2"}, {&ka, "ftypanlagePopupAuswahl", "K1"},
        {&ns, "fkonstruktionPopupAuswahl", "02"}, {&ns, "ffunktionPopupAuswahl", "F1"},
        {&uw, "fkonstruktionPopupAuswahl", "02"},
    };
    for (const auto& a : auswahlen)
        EXPECT_EQ(QString(kind<CPopupAuswahl>(a.seite, a.feld)->gib_schluessel()), QString::fromLatin1(a.schluessel)) << a.feld;
    // No manufacturer list without a database: the stored name replaces the
    // empty first entry's text.
    EXPECT_EQ(kind<CComboBox>(&uw, "fherstellercomboBox")->currentText(), QStringLiteral("ABB"));
    EXPECT_EQ(s->gib_eingabeschnittstelle(e_d_s_anl_mastmat),
              kind<CPopupAuswahl>(&fl, "fmaterialmastPopupAuswahl")->gib_eingabeinterface());
    EXPECT_EQ(s->gib_eingabeschnittstelle(e_d_s_anl_konst),
              kind<CPopupAuswahl>(&uw, "fkonstruktionPopupAuswahl")->gib_eingabeinterface())
        << "the page filled last owns the construction type's entry";
}

TEST_F(AnlagenSeiten, UnbekannteSchluesselUndLeereZahlenBleibenLeer)
{
    CSchaden s(schluessel());
    s.setze_string(e_d_s_anl_mastmat, CQString("9"));
    CAnlageFLWidget fl(&s, &feltern, "AnlageFl", false, Qt::WindowFlags());
    EXPECT_TRUE(kind<CPopupAuswahl>(&fl, "fmaterialmastPopupAuswahl")->gib_schluessel().isEmpty());
    EXPECT_TRUE(kind<QLineEdit>(&fl, "fbaujahrlineEdit")->text().isEmpty());
    EXPECT_EQ(QString(s.gib_string(e_d_s_anl_mastmat)), QStringLiteral("9")) << "the attribute keeps the unknown key";
}

// Each text field writes its column at every change and emits once.
TEST_F(AnlagenSeiten, TextfelderSchreibenIhreSpalte)
{
    CSchaden s(schluessel());
    CAnlageFLWidget fl(&s, &feltern, "AnlageFl", false, Qt::WindowFlags());
    CAnlageKAWidget ka(&s, &feltern, "AnlageKa", false, Qt::WindowFlags());
    CAnlageNSWidget ns(&s, &feltern, "AnlageNS", false, Qt::WindowFlags());
    CAnlageUWWidget uw(&s, &feltern, "AnlageUW", false, Qt::WindowFlags());
    const struct {
        CAnlageBasisWidget* seite;
        const char* feld;
        unsigned int spalte;
        bool zahl;
    } faelle[] = {
        {&fl, "fanlagennamenlineEdit", e_d_s_anl_name, false}, {&fl, "fbaujahrlineEdit", e_d_i_anl_baujahr, true},
        {&ka, "fanlagennamenlineEdit", e_d_s_anl_name, false}, {&ns, "fanlagennamenlineEdit", e_d_s_anl_name, false},
        {&uw, "fanlagennamenlineEdit", e_d_s_anl_name, false}, {&uw, "fsslineEdit", e_d_i_anl_anzss, true},
        {&uw, "fltgfeldlineEdit", e_d_i_anl_anzltgfeld, true}, {&uw, "fsonstfeldlineEdit", e_d_i_anl_anzsonstfeld, true},
    };
    for (const auto& f : faelle) {
        SignalZaehler z(f.seite);
        QLineEdit* feld = kind<QLineEdit>(f.seite, f.feld);
        feld->clear();
        z.anzahl = 0;
        QTest::keyClicks(feld, f.zahl ? QStringLiteral("1995") : QStringLiteral("Umspannwerk Süd"));
        EXPECT_EQ(z.anzahl, f.zahl ? 4 : 15) << f.feld;
        if (f.zahl) {
            EXPECT_EQ(s.gib_uint(f.spalte), 1995u) << f.feld;
            feld->clear();
            EXPECT_EQ(s.gib_uint(f.spalte), NICHT) << "an empty number field is not set: " << f.feld;
            QTest::keyClicks(feld, QStringLiteral("0"));
            EXPECT_EQ(s.gib_uint(f.spalte), 0u) << f.feld;
        } else {
            EXPECT_EQ(QString(s.gib_string(f.spalte)), QStringLiteral("Umspannwerk Süd")) << f.feld;
            feld->clear();
            EXPECT_TRUE(s.gib_string(f.spalte).isEmpty()) << f.feld;
        }
    }
}

TEST_F(AnlagenSeiten, ZahlenfelderPruefenIhreEingabe)
{
    CSchaden s(schluessel());
    CAnlageFLWidget fl(&s, &feltern, "AnlageFl", false, Qt::WindowFlags());
    CAnlageUWWidget uw(&s, &feltern, "AnlageUW", false, Qt::WindowFlags());
    QLineEdit* jahr = kind<QLineEdit>(&fl, "fbaujahrlineEdit");
    QTest::keyClicks(jahr, QStringLiteral("2051"));
    EXPECT_EQ(jahr->text(), QStringLiteral("205")) << "the last digit of 2051 is refused";
    EXPECT_EQ(s.gib_uint(e_d_i_anl_baujahr), 205u);
    QLineEdit* ss = kind<QLineEdit>(&uw, "fsslineEdit");
    QTest::keyClicks(ss, QStringLiteral("-3"));
    EXPECT_EQ(ss->text(), QStringLiteral("3")) << "a minus sign is refused";
}

// A chosen key goes into the pick list's column; a cleared pick list keeps
// the stored key but still emits.
TEST_F(AnlagenSeiten, AuswahlenSchreibenIhreSpalte)
{
    CSchaden s(schluessel());
    CAnlageFLWidget fl(&s, &feltern, "AnlageFl", false, Qt::WindowFlags());
    CAnlageKAWidget ka(&s, &feltern, "AnlageKa", false, Qt::WindowFlags());
    CAnlageNSWidget ns(&s, &feltern, "AnlageNS", false, Qt::WindowFlags());
    CAnlageUWWidget uw(&s, &feltern, "AnlageUW", false, Qt::WindowFlags());
    const struct {
        CAnlageBasisWidget* seite;
        const char* feld;
        const char* schluessel;
        unsigned int spalte;
    } faelle[] = {
        {&fl, "fmaterialmastPopupAuswahl", "3", e_d_s_anl_mastmat},
        {&ka, "ftypanlagePopupAuswahl", "K2", e_d_s_anl_kabeltyp},
        {&ns, "fkonstruktionPopupAuswahl", "05", e_d_s_anl_konst},
        {&ns, "ffunktionPopupAuswahl", "F2", e_d_s_anl_funktion},
        {&uw, "fkonstruktionPopupAuswahl", "04", e_d_s_anl_konst},
    };
    for (const auto& f : faelle) {
        SignalZaehler z(f.seite);
        CPopupAuswahl* feld = kind<CPopupAuswahl>(f.seite, f.feld);
        waehle(feld, f.schluessel);
        EXPECT_EQ(QString(s.gib_string(f.spalte)), QString::fromLatin1(f.schluessel)) << f.feld;
        EXPECT_EQ(z.anzahl, 1) << f.feld;
        waehle(feld, "");
        EXPECT_EQ(QString(s.gib_string(f.spalte)), QString::fromLatin1(f.schluessel)) << f.feld;
        EXPECT_EQ(z.anzahl, 2) << f.feld;
    }
}

TEST_F(AnlagenSeiten, HerstellerAusDerListe)
{
    CSchaden s(schluessel());
    s.setze_string(e_d_s_anl_hersteller, CQString("Siemens"));
    CAnlageNSWidget ns(&s, &feltern, "AnlageNS", false, Qt::WindowFlags());
    SignalZaehler z(&ns);
    auto* combo = kind<CComboBox>(&ns, "fherstellercomboBox");
    combo->addItem(QStringLiteral("ABB"));
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(QString(s.gib_string(e_d_s_anl_hersteller)), QStringLiteral("ABB"));
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    EXPECT_TRUE(s.gib_string(e_d_s_anl_hersteller).isEmpty()) << "the empty first entry stores no manufacturer";
    EXPECT_EQ(z.anzahl, 2);
}

// The construction type of a damage whose fault location carries no other
// damage follows the prefix of the location's code.
TEST_F(AnlagenSeiten, KonstruktionstypAusDemFehlerort)
{
    struct SFall {
        bool umspannwerk;
        const char* code;
        const char* erwartet;
        std::vector<const char*> angeboten;
    };
    const SFall faelle[] = {
        {false, "K3A", "06", {"06"}},       {false, "T7B", "02", {"05", "09"}}, {false, "XXA", "02", {}},
        {true, "20A", "01", {"01"}},        {true, "17C", "02", {"02", "05"}},  {true, "K3A", "02", {}},
    };
    for (const SFall& f : faelle) {
        CSchaden s(schluessel());
        s.setze_string(e_d_s_anl_konst, CQString("02"));
        auto fo = fehlerort(s, f.code);
        std::unique_ptr<CAnlageBasisWidget> seite;
        if (f.umspannwerk)
            seite = std::make_unique<CAnlageUWWidget>(&s, &feltern, "AnlageUW", false, Qt::WindowFlags());
        else
            seite = std::make_unique<CAnlageNSWidget>(&s, &feltern, "AnlageNS", false, Qt::WindowFlags());
        EXPECT_EQ(QString(s.gib_string(e_d_s_anl_konst)), QString::fromLatin1(f.erwartet)) << f.code;
        auto* feld = kind<CPopupAuswahl>(seite.get(), "fkonstruktionPopupAuswahl");
        EXPECT_EQ(QString(feld->gib_schluessel()), QString::fromLatin1(f.erwartet)) << f.code;
        const auto& beschraenkungen = feld->gib_eingabeinterface()->gib_auswahlbeschraenkungen();
        if (f.angeboten.empty()) {
            EXPECT_TRUE(beschraenkungen.empty()) << f.code;
        } else {
            ASSERT_EQ(beschraenkungen.count(10000), 1u) << f.code;
            CEingabeAuswahl erwartet;
            for (const char* k : f.angeboten) erwartet.insert(CQString(k));
            EXPECT_EQ(beschraenkungen.at(10000), erwartet) << f.code;
            EXPECT_TRUE(feld->ist_eingeschraenkt()) << "the restriction reaches the field at once: " << f.code;
        }
        EXPECT_TRUE(ist_signalton_an());
    }
}

TEST_F(AnlagenSeiten, BesetzterFehlerortGibtKeineVorgabe)
{
    auto anderer = std::make_unique<CSchaden>(schluessel(2, "S-0"));
    CSchaeden::fuege_schaden_hinzu(anderer.get());
    CSchaden s(schluessel());
    s.setze_string(e_d_s_anl_konst, CQString("02"));
    auto fo = fehlerort(s, "K3A");
    fo->schaedennr() << QStringLiteral("S-0");
    CAnlageNSWidget ns(&s, &feltern, "AnlageNS", false, Qt::WindowFlags());
    EXPECT_EQ(QString(s.gib_string(e_d_s_anl_konst)), QStringLiteral("02"));
    EXPECT_TRUE(kind<CPopupAuswahl>(&ns, "fkonstruktionPopupAuswahl")->gib_eingabeinterface()->gib_auswahlbeschraenkungen().empty());
    // Its own number first: the location is free again.
    fo->schaedennr().prepend(QStringLiteral("S-1"));
    CAnlageNSWidget ns2(&s, &feltern, "AnlageNS", false, Qt::WindowFlags());
    EXPECT_EQ(QString(s.gib_string(e_d_s_anl_konst)), QStringLiteral("06"));
}

TEST_F(AnlagenSeiten, FormenPassen)
{
    auto s = voller_schaden();
    CAnlageFLWidget fl(s.get(), nullptr, "AnlageFl", false, Qt::WindowFlags());
    CAnlageKAWidget ka(s.get(), nullptr, "AnlageKa", false, Qt::WindowFlags());
    CAnlageNSWidget ns(s.get(), nullptr, "AnlageNS", false, Qt::WindowFlags());
    CAnlageUWWidget uw(s.get(), nullptr, "AnlageUW", false, Qt::WindowFlags());
    pruefe_form(&fl, "schaden_anlage_fl.png");
    pruefe_form(&ka, "schaden_anlage_ka.png");
    pruefe_form(&ns, "schaden_anlage_ns.png");
    pruefe_form(&uw, "schaden_anlage_uw.png");
}

}  // namespace
