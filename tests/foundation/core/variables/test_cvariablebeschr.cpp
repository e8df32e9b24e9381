#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "foundation/core/cfehler.h"
#include "foundation/core/cstring.h"
#include "foundation/core/variables/cpruefeintrag.h"
#include "foundation/core/variables/cvariablebeschr.h"
#include "tests/foundation/core/protokollfaenger.h"
#include "tests/support/testhilfen.h"

namespace {

bool in_liste(const CVariableBeschr* b) {
    const auto& l = gib_beschreiberliste();
    return std::find(l.begin(), l.end(), b) != l.end();
}

template <class T>
std::unique_ptr<CVariableBeschrTemplate<T>> neu(const std::string& einheit = "", int laenge = 20) {
    return std::make_unique<CVariableBeschrTemplate<T>>("name", "Hilfe", einheit, funktion_klasse(), true, T(), laenge,
                                                        nullptr, false, SZeitpunkt(), nullptr, 5, false, false,
                                                        false);
}

}  // namespace

TEST(CVariableBeschr, StandardbeschreiberInt) {
    CVariableBeschrTemplate<int>* b = gib_standard_beschreiber<int>();
    EXPECT_EQ(b, gib_standard_beschreiber<int>());
    EXPECT_EQ(b->gib_typ(), 3);
    EXPECT_EQ(b->gib_db_typ(), "int");
    EXPECT_EQ(b->gib_hilfetext().als_std_string(), "Steuervariable");
    EXPECT_EQ(b->gib_einheitentext(), "");
    EXPECT_EQ(b->gib_anzeigeeinheitentext(), "");
    EXPECT_EQ(b->gib_umrechnungsfaktor(), 1.0);
    EXPECT_EQ(b->gib_zustand(), 5);
    EXPECT_EQ(b->fklasse, funktion_klasse());
    EXPECT_EQ(b->gib_variablenname(), "");
    EXPECT_EQ(b->flaenge, 20);
    EXPECT_EQ(b->fstellen, 5);
    EXPECT_FALSE(b->fhat_defaultwert);
    EXPECT_EQ(b->fdefaultwert, 0);
    EXPECT_EQ(b->funtergrenze, 99999999);
    EXPECT_FALSE(b->ist_kopie());
    EXPECT_TRUE(in_liste(b));
    EXPECT_TRUE(b->ist_typ(CVariableBeschr::klassen_id()));
    EXPECT_EQ(gib_klassenname(b->gib_klassen_id()), "CVariableBeschrTemplate");
}

TEST(CVariableBeschr, TypenUndTypentexte) {
    EXPECT_EQ(gib_standard_beschreiber<double>()->gib_typ(), 0);
    EXPECT_EQ(gib_standard_beschreiber<double>()->gib_db_typ(), "double");
    EXPECT_EQ(gib_standard_beschreiber<float>()->gib_typ(), 1);
    EXPECT_EQ(gib_standard_beschreiber<float>()->gib_db_typ(), "float");
    EXPECT_EQ(gib_standard_beschreiber<unsigned int>()->gib_typ(), 2);
    EXPECT_EQ(gib_standard_beschreiber<unsigned int>()->gib_db_typ(), "int");
    EXPECT_EQ(gib_standard_beschreiber<std::string>()->gib_typ(), 4);
    EXPECT_EQ(gib_standard_beschreiber<std::string>()->gib_db_typ(), "char(255)");
    EXPECT_EQ(gib_standard_beschreiber<EBool>()->gib_typ(), 5);
    EXPECT_EQ(gib_standard_beschreiber<EBool>()->gib_db_typ(), "bool");
    EXPECT_EQ(neu<std::string>("", 0)->gib_db_typ(), "text");
    EXPECT_EQ(neu<std::string>("", 12)->gib_db_typ(), "char(12)");
    // Not-set bounds per type.
    EXPECT_EQ(gib_standard_beschreiber<float>()->fobergrenze, 1.0e8f);
    EXPECT_EQ(gib_standard_beschreiber<double>()->fplausibel_unten, 99999999.0);
    EXPECT_EQ(gib_standard_beschreiber<std::string>()->funtergrenze, "");
    EXPECT_EQ(gib_standard_beschreiber<EBool>()->fplausibel_oben, E_NICHT_GESETZT);
}

TEST(CVariableBeschr, Einheiten) {
    auto kv = neu<double>("kV");
    EXPECT_EQ(kv->feinheit, EH_KV);
    EXPECT_EQ(kv->fanzeigeeinheit, EH_KV);
    EXPECT_EQ(kv->feinheitentext, "");
    EXPECT_EQ(kv->gib_einheitentext(), "kV");
    EXPECT_EQ(kv->gib_einheitentext_uebersetzt(), "");
    kv->fanzeigeeinheit = EH_V;
    EXPECT_EQ(kv->gib_anzeigeeinheitentext(), "V");
    EXPECT_EQ(kv->gib_umrechnungsfaktor(), 1000.0);

    auto frei = neu<double>("Elefanten");
    EXPECT_EQ(frei->feinheit, EH_UNBEKANNT);
    EXPECT_EQ(frei->feinheitentext, "Elefanten");
    EXPECT_EQ(frei->gib_einheitentext(), "Elefanten");
    EXPECT_EQ(frei->gib_anzeigeeinheitentext(), "Elefanten");
    EXPECT_EQ(frei->gib_einheitentext_uebersetzt(), "Elefanten");
    EXPECT_EQ(frei->gib_umrechnungsfaktor(), 1.0);
}

TEST(CVariableBeschr, Zeitstempel) {
    struct {
        SZeitpunkt zeit;
        int32_t minuten;
    } faelle[] = {{SZeitpunkt(), 0},
                  {SZeitpunkt(1, 1, 2000, 0, 0), 0},
                  {SZeitpunkt(2, 1, 2000, 0, 0), 1440},
                  {SZeitpunkt(1, 2, 2000, 0, 0), 44640},
                  {SZeitpunkt(1, 1, 2001, 0, 0), 372 * 1440},
                  {SZeitpunkt(1, 1, 2000, 1, 5), 65},
                  {SZeitpunkt(31, 12, 1999, 23, 59), -1}};
    for (const auto& f : faelle) EXPECT_EQ(f.zeit.gib_minutenwert(), f.minuten);

    CVariableBeschrTemplate<int> b("n", "h", "", funktion_klasse(), "", SZeitpunkt(2, 1, 2000, 0, 0), 7, 20, nullptr,
                                   false, false, false);
    EXPECT_EQ(b.fzeitstempel, 1440);
}

TEST(CVariableBeschr, KurzerKonstruktor) {
    int objekt = 0;
    CVariableBeschrTemplate<std::string> b("name", "hilfe", "m", CVariableBeschr::klassen_id(), "Anzeige",
                                           SZeitpunkt(), 17, 40, &objekt, true, false, true);
    EXPECT_EQ(b.fstellen, 5);
    EXPECT_FALSE(b.fhat_defaultwert);
    EXPECT_FALSE(b.hat_merkmal_a());
    EXPECT_TRUE(b.hat_merkmal_b());
    EXPECT_FALSE(b.hat_merkmal_c());
    EXPECT_TRUE(b.hat_merkmal_d());
    EXPECT_EQ(b.fdefaultwert, "");
    EXPECT_EQ(b.fwertetexte, nullptr);
    EXPECT_EQ(b.hat_wertetexte(), 0);
    EXPECT_FALSE(b.hat_wertetexte_b());
    EXPECT_EQ(b.fzusatzwert, 17);
    EXPECT_EQ(b.flaenge, 40);
    EXPECT_EQ(b.fobjekt, &objekt);
    EXPECT_EQ(b.feinheit, EH_M);
    EXPECT_EQ(b.gib_anzeigename(), "Anzeige");
    EXPECT_EQ(b.gib_variablenname(), "name");
    EXPECT_EQ(b.fzustaende, std::vector<int>(65, 5));
    EXPECT_EQ(b.fnachkomma_kurz, 3);
    EXPECT_EQ(b.fnachkomma_lang, 3);
    EXPECT_EQ(b.fattribute, 0x40000);
    EXPECT_EQ(b.fgrenzwert, 9999);
    EXPECT_EQ(b.fzusatzkennung, 99999999);

    auto ohne_anzeige = neu<int>();
    EXPECT_EQ(ohne_anzeige->gib_anzeigename(), "name");
}

TEST(CVariableBeschr, Wertetexte) {
    struct CJaNein : CWertetexteT<int> {
        std::string gib_text(const int& w) const override { return w ? "ja" : "nein"; }
    } texte;
    CVariableBeschrTemplate<int> b("n", "h", "", funktion_klasse(), true, 1, 20, &texte, true, SZeitpunkt(), nullptr,
                                   6, false, false, false);
    EXPECT_EQ(b.hat_wertetexte(), 1);
    EXPECT_TRUE(b.hat_wertetexte_b());
    EXPECT_EQ(b.gib_wertetexte(), &texte);
    EXPECT_TRUE(b.hat_merkmal_a());
    EXPECT_EQ(b.fstellen, 6);
    EXPECT_EQ(b.fwertetexte->gib_text(0), "nein");
}

TEST(CVariableBeschr, ZustandUnterAktivenVerfahren) {
    struct Aufraeumen {
        ~Aufraeumen() { gib_aktive_verfahren().clear(); }
    } aufraeumen;
    auto b = neu<int>();
    b->fzustaende[0] = 3;
    b->fzustaende[1] = 4;
    b->fzustaende[2] = 5;
    b->fzustaende[3] = 1;
    EXPECT_EQ(b->gib_zustand(), 3);
    gib_aktive_verfahren() = {1, 2, 3};
    EXPECT_EQ(b->gib_zustand(), 4);
    gib_aktive_verfahren() = {2, 3};
    EXPECT_EQ(b->gib_zustand(), 1);
    gib_aktive_verfahren() = {2};
    EXPECT_EQ(b->gib_zustand(), 0);
}

TEST(CVariableBeschr, Klon) {
    const size_t vorher = gib_beschreiberliste().size();
    auto* quelle = new CVariableBeschrTemplate<double>("n", "h", "kV", funktion_klasse(), true, 2.5, 20, nullptr, true,
                                                       SZeitpunkt(2, 1, 2000, 0, 0), nullptr, 5, false, true, false);
    quelle->fzustaende[4] = 4;
    quelle->fzusatzmenge.insert(3);
    quelle->fgrenzwert = 17;
    quelle->fnachkomma_kurz = 5;
    quelle->funtergrenze = 1.0;
    int verweis = 0;
    quelle->fverweis = &verweis;

    CVariableBeschrTemplate<double>* klon = quelle->klone(CVariableBeschr::klassen_id(), false);
    EXPECT_TRUE(klon->ist_kopie());
    EXPECT_FALSE(quelle->ist_kopie());
    EXPECT_EQ(klon->fklasse, CVariableBeschr::klassen_id());
    EXPECT_EQ(klon->fzustaende, std::vector<int>(65, 5));
    EXPECT_TRUE(klon->fzusatzmenge.empty());
    EXPECT_EQ(klon->fverweis, nullptr);
    EXPECT_EQ(klon->fgrenzwert, 17);
    EXPECT_EQ(klon->fnachkomma_kurz, 5);
    EXPECT_EQ(klon->fdefaultwert, 2.5);
    EXPECT_EQ(klon->funtergrenze, 1.0);
    EXPECT_EQ(klon->feinheit, EH_KV);
    EXPECT_EQ(klon->fzeitstempel, 1440);
    EXPECT_TRUE(klon->hat_merkmal_a());
    EXPECT_TRUE(klon->hat_merkmal_c());
    EXPECT_TRUE(in_liste(klon));

    CVariableBeschrTemplate<double>* klon2 = quelle->klone(funktion_klasse(), true);
    EXPECT_EQ(klon2->fgrenzwert, 9999);

    EXPECT_NO_THROW(delete quelle);
    EXPECT_NO_THROW(delete klon);
    EXPECT_NO_THROW(delete klon2);
    EXPECT_EQ(gib_beschreiberliste().size(), vorher);
}

TEST(CVariableBeschr, SindGleich) {
    CVariableBeschrTemplate<double>* d = gib_standard_beschreiber<double>();
    EXPECT_TRUE(d->sind_gleich(100.0, 100.5, 1));
    EXPECT_FALSE(d->sind_gleich(100.0, 100.5, 0.1));
    EXPECT_TRUE(gib_standard_beschreiber<float>()->sind_gleich(100.0f, 100.5f, 1));
    EXPECT_FALSE(gib_standard_beschreiber<float>()->sind_gleich(100.0f, 100.5f, 0.1));
    EXPECT_FALSE(gib_standard_beschreiber<int>()->sind_gleich(3, 4, 100));
    EXPECT_TRUE(gib_standard_beschreiber<int>()->sind_gleich(4, 4, 0));
    EXPECT_FALSE(gib_standard_beschreiber<unsigned int>()->sind_gleich(3u, 4u, 100));
    EXPECT_FALSE(gib_standard_beschreiber<EBool>()->sind_gleich(E_JA, E_NEIN, 100));
    EXPECT_TRUE(gib_standard_beschreiber<std::string>()->sind_gleich("a", "a", 0));
    EXPECT_FALSE(gib_standard_beschreiber<std::string>()->sind_gleich("a", "A", 100));
}

class CVariableBeschrFehler : public orvesta::test::ImTempVerzeichnis {};

// A descriptor that is not in the list is reported, not thrown out of the
// destructor.
TEST_F(CVariableBeschrFehler, NichtInListeWirftNicht) {
    CProtokollPaar protokoll;
    auto* b = new CVariableBeschrTemplate<int>("n", "h", "", funktion_klasse(), false, 0, 20, nullptr, false,
                                               SZeitpunkt(), nullptr, 5, false, false, false);
    auto& liste = gib_beschreiberliste();
    liste.erase(std::find(liste.begin(), liste.end(), b));
    EXPECT_NO_THROW(delete b);
    EXPECT_TRUE(in_liste(gib_standard_beschreiber<int>()));
    EXPECT_NE(protokoll.text.alles().find("unplausibel: Variablenbeschreiber nicht in Liste"), std::string::npos)
        << protokoll.text.alles();
    const std::string log = orvesta::test::lese_datei(fverz.pfad("fehler.txt"));
    EXPECT_NE(log.find("~CVariableBeschr"), std::string::npos) << log;
    EXPECT_NE(log.find("unplausibel: Variablenbeschreiber nicht in Liste"), std::string::npos);
}
