// Fixture of the damage form's pages: a damage table description with the
// columns the pages edit, one small catalogue behind every VDN catalogue
// (top-level keys and a few groups of two keys each), capture scheme
// chosen by the test, and the pick-list choice as the user makes it.
#pragma once

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/guihilfen.h"
#include "zevav/model/ceingabeinterface.h"
#include "zevav/model/cinfobasisinterface.h"
#include "zevav/model/cschaden.h"
#include "zevav/model/cvdnmisc.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QWidget>

#include <array>
#include <vector>

namespace ortseiten_test {

// Top-level keys, and groups whose keys are "<group>-1" and "<group>-2".
inline const QStringList& oberste_schluessel()
{
    // Listed in the order in which the catalogue returns its top level. Keys compare as exact
    // text, so "1" and "01" are different keys, as are "A" and "a".
    static const QStringList s = {"T1", "0",  "01", "02", "03", "04", "05", "06", "07", "08", "1",  "2",  "3",
                                  "4",  "5",  "6",  "7",  "8",  "9",  "11", "12", "13", "14", "15", "21", "22",
                                  "61", "62", "63", "64", "65", "71", "72", "73", "74", "75", "8a", "8b", "8c",
                                  "8d", "8e", "8f", "8g", "7a", "7b", "7c", "7d", "7e", "A",  "B",  "K"};
    return s;
}
inline const QStringList& gruppen()
{
    // A group name is not a key itself: "MS" only leads to "MS-1" and "MS-2", and existiert_code
    // rejects it on its own.
    static const QStringList g = {"MS", "LS",  "NLS", "NTR", "NSS", "GG",  "TR",  "EV", "MU",
                                  "SS", "TS",  "ULS", "UTR", "USS", "UTS", "MA",  "IS"};
    return g;
}

// Each text equals its key, so a test can compare shown texts with keys directly. The class holds
// no data, which lets one instance stand behind all catalogues at once.
class CTestKatalog : public CInfoBasisInterface {
public:
    CQString gib_htmltext(const CQString& code) const override { return code; }
    CQString gib_langtext(const CQString& code) const override { return code; }
    CQString gib_kurztext(const CQString& code) const override { return code; }
    CInfoPaarListe gib_kinder_langtext(const CQString& vater) const override
    {
        CInfoPaarListe liste;
        // An empty parent asks for the top level and a group for its two keys. Anything else, a
        // top-level key such as "01" included, gets an empty list.
        if (vater.isEmpty()) {
            for (const QString& s : oberste_schluessel()) liste.emplace_back(CQString(s), CQString(s));
        } else if (gruppen().contains(vater)) {
            for (const char* n : {"-1", "-2"}) liste.emplace_back(CQString(vater + n), CQString(vater + n));
        }
        return liste;
    }
    CInfoPaarListe gib_alle_langtext(bool) const override
    {
        // The 51 top-level keys come first, then two for each of the 17 groups, 85 in all. The
        // flag makes no difference.
        CInfoPaarListe liste = gib_kinder_langtext(CQString());
        for (const QString& g : gruppen()) {
            const CInfoPaarListe kinder = gib_kinder_langtext(CQString(g));
            liste.insert(liste.end(), kinder.begin(), kinder.end());
        }
        return liste;
    }
    CInfoPaarListe gib_kinder_kurztext(const CQString& vater) const override { return gib_kinder_langtext(vater); }
    CInfoPaarListe gib_alle_kurztext(bool m) const override { return gib_alle_langtext(m); }
    bool existiert_code(const CQString& code, bool) const override
    {
        if (oberste_schluessel().contains(code)) return true;
        const int strich = code.indexOf('-');
        // Only the part before the first dash is compared with the groups: "MS-1" is found through
        // "MS", and so is "MS-7", although the lists stop at "-2". A code that starts with a dash
        // gives position 0 and is rejected.
        return strich > 0 && gruppen().contains(code.left(strich));
    }
};

// Column ids and kinds of the attributes the pages edit.
struct SSpalte {
    unsigned id;
    const char* typ;
};
// The fixture creates columns from this list alone, so a page that edits a further attribute needs
// its id and type letter added here.
inline const std::vector<SSpalte>& seitenspalten()
{
    static const std::vector<SSpalte> s = {
        {e_d_s_nr, "s"},           {e_d_s_seort, "s"},         {e_d_s_sanlass, "s"},      {e_d_s_massn, "s"},
        {e_d_s_ursache, "s"},      {e_d_s_folgeereignis, "s"}, {e_d_s_potential, "s"},    {e_d_s_letztemassn, "s"},
        {e_d_v_zeitletztemassn, "v"}, {e_d_s_naechstemassn, "s"}, {e_d_v_zeitnaechstemassn, "v"},
        {e_d_s_geschaetztezeit, "s"}, {e_d_d_massnkosten, "d"}, {e_d_d_folgekosten, "d"}, {e_d_i_anzfeld, "i"},
        {e_d_d_hoehefl, "d"},      {e_d_i_so_baujahr, "i"},    {e_d_i_so_sanierung, "i"}, {e_d_s_so_hersteller, "s"},
        {e_d_s_so_konst, "s"},     {e_d_s_so_funktion, "s"},   {e_d_s_so_antrieb, "s"},   {e_d_s_so_ort, "s"},
        {e_d_d_so_sr, "d"},        {e_d_s_so_taglast, "s"},    {e_d_i_so_jahrdauer, "i"}, {e_d_s_so_kabel, "s"},
        {e_d_s_so_herstellerbez, "s"}, {e_d_s_so_kabelbez, "s"}, {e_d_s_so_fliso, "s"},  {e_d_s_so_flmast, "s"},
        {e_d_s_so_fahrwagen, "s"}, {e_d_s_so_lssicherkomb, "s"}, {e_d_s_so_einbauort, "s"}, {e_d_s_so_verbinder, "s"},
        {e_d_s_so_flaufh, "s"},    {e_d_b_jahr_geschaetzt, "b"}};
    return s;
}

// Exchanges process-wide state for the life of one test: the record services, the catalogues and
// the session mode. Customer version, signal tone and the field update switch are only saved, so
// that a test may change them freely. All of it is put back in the destructor.
class SchadenSeiten : public ::testing::Test {
protected:
    // falt copies the services here, before the body replaces two of them.
    SchadenSeiten() : fstruktur(CQString(), CQString(), nullptr), falt(gib_schadenssatz_dienste())
    {
        CDBTabelle* t = fstruktur.neue_tabelle(e_t_schaeden, CQString("schaeden"));
        for (const SSpalte& s : seitenspalten()) {
            t->neue_spalte(s.id, CQString(QStringLiteral("spalte_%1").arg(s.id)));
            t->setze_datentyp(s.id, QString::fromLatin1(s.typ));
        }
        // Both functions capture this and must not outlive the fixture. The scheme is read at each
        // call, so a test can change fschema_c at any time, even after building a page.
        gib_schadenssatz_dienste().datenstruktur = [this] { return &fstruktur; };
        gib_schadenssatz_dienste().erfassungsschema_c = [this] { return fschema_c; };
        CVDNmisc* v = CVDNmisc::gib_instanz();
        for (int i = 0; i < VDN_KATALOG_ANZAHL; ++i) {
            // The old pointer has to be read before the next line overwrites it.
            falte_kataloge[i] = v->gib_katalog(static_cast<EVdnKatalog>(i));
            v->setze_katalog(static_cast<EVdnKatalog>(i), &fkatalog);
        }
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        fkundenversion = gib_ovmisc_kundenversion();
        fsignalton = ist_signalton_an();
        fhalt = ist_feldaktualisierung_aus();
    }
    ~SchadenSeiten() override
    {
        CVDNmisc* v = CVDNmisc::gib_instanz();
        for (int i = 0; i < VDN_KATALOG_ANZAHL; ++i) v->setze_katalog(static_cast<EVdnKatalog>(i), falte_kataloge[i]);
        // Runs while fstruktur and fkatalog still exist, since members are destroyed after the
        // destructor body; no service or catalogue is left pointing to them.
        gib_schadenssatz_dienste() = falt;
        setze_kundenversion(fkundenversion);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        setze_signalton_an(fsignalton);
        setze_feldaktualisierung_aus(fhalt);
    }

    // A damage at the location number; classic code unless given.
    std::unique_ptr<CSchaden> schaden(int nummer, const char* code = nullptr)
    {
        auto s = std::make_unique<CSchaden>();
        s->setze_anlagennummer(nummer);
        // Null leaves the field untouched, whereas an empty string would be written into it.
        if (code) s->setze_string(e_d_s_seort, code);
        return s;
    }

    // The user picks the key from the list's menu.
    static void waehle(CPopupAuswahl* auswahl, const QString& schluessel)
    {
        // The position in the key list serves as the number of the menu entry. A key not on offer
        // gives -1, and the assertion then leaves the helper before the slot is called.
        const int i = auswahl->gib_schluesselliste().indexOf(CQString(schluessel));
        ASSERT_GE(i, 0) << qPrintable(schluessel) << " not offered by " << qPrintable(auswahl->objectName());
        auswahl->popup_activated_slot(i);
    }

    // The keys the list offers (its group's, or the top-level ones).
    static QStringList angeboten(CPopupAuswahl* auswahl)
    {
        QStringList t;
        for (const CQString& s : auswahl->gib_schluesselliste()) t << s;
        return t;
    }

    // Keys of the restriction stored under the source number.
    static QStringList beschraenkung(const CEingabeInterface* schnittstelle, uint32_t quelle)
    {
        QStringList t;
        // A missing interface, an unknown source number and an empty restriction all give an empty
        // list, so a test cannot tell them apart by the result.
        if (!schnittstelle) return t;
        const auto& b = schnittstelle->gib_auswahlbeschraenkungen();
        auto it = b.find(quelle);
        if (it == b.end()) return t;
        for (const CQString& s : it->second) t << s;
        // Makes the result independent of the stored order. Expected lists must be sorted as text
        // too: "11" comes before "2".
        t.sort();
        return t;
    }

    // Names of the widgets among kandidaten that are not hidden.
    static QStringList sichtbar(QWidget* seite, const QStringList& kandidaten)
    {
        QStringList t;
        for (const QString& n : kandidaten) {
            QWidget* w = seite->findChild<QWidget*>(n);
            EXPECT_TRUE(w) << qPrintable(n);
            // On a page that is not shown, isVisible would be false for every child; isHidden
            // still tells which ones were hidden themselves. The result keeps the order of
            // kandidaten, and a missing widget fails the test and is left out.
            if (w && !w->isHidden()) t << n;
        }
        return t;
    }

    template <class T = QWidget>
    static T* kind(QWidget* seite, const char* name)
    {
        // Both name and type must match, so a widget of another class counts as missing. The test
        // then fails but runs on, and the caller receives null.
        T* w = seite->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w;
    }

    CDBDatenstruktur fstruktur;
    SSchadenssatzDienste falt;
    CTestKatalog fkatalog;
    std::array<CInfoBasisInterface*, VDN_KATALOG_ANZAHL> falte_kataloge{};
    bool fschema_c = false;
    unsigned fkundenversion = 0;
    int fmodus = 0;
    bool fsignalton = true;
    bool fhalt = false;
};

}  // namespace ortseiten_test
