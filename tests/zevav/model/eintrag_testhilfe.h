// A small electricity table description with the job-order and voltage-dip
// tables, registered as the database's description while it lives, and the
// lines a record writes into the exchange XML.
#pragma once

#include "tests/support/testhilfen.h"
#include "zevav/model/netzxml_element.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace eintrag_test {

// One column of a table description, in the field order the brace lists below rely on. The
// pointers are kept as given, so the texts must outlive the call that reads them; string literals
// do.
struct Spalte {
    unsigned id;
    const char* typ;
    const char* name;
};

// The constructor fills the structure before it registers it. The destructor installs an empty set
// of services rather than the former one, so a second object alive at the same time would lose its
// registration when the first one goes.
class Beschreibung {
public:
    Beschreibung() : fstruktur(std::make_unique<CDBDatenstruktur>(CQString(), CQString("001"), nullptr))
    {
        tabelle(20, "e_t_auftraege",
                {{800, "r", "ei_at_i_rid"},        {801, "i", "ei_at_i_storid"},
                 {802, "s", "ei_at_s_art"},        {803, "s", "ei_at_s_ort"},
                 {804, "i", "ei_at_i_anum"},       {805, "s", "ei_at_s_bearbeiter"},
                 {808, "s", "ei_at_s_bezirk"},     {810, "s", "ei_at_s_schaltnr"},
                 {811, "s", "ei_at_s_ersteller"},  {812, "s", "ei_at_s_nr"},
                 {815, "i", "ei_at_i_mbedarf"},    {817, "u", "ei_at_v_beginn1"},
                 {818, "u", "ei_at_v_beginn2"},    {820, "u", "ei_at_v_ende1"},
                 {822, "u", "ei_at_v_ende2"},      {824, "e", "ei_at_i_G3E_FID"},
                 {825, "i", "ei_at_i_status"},     {830, "u", "ei_at_v_erstdatum"}});
        tabelle(26, "e_t_spannungseinbruch",
                {{866, "r", "se_i_rid"},           {867, "i", "se_i_storid"},
                 {868, "u", "se_v_beginn"},        {869, "i", "se_i_dauer"},
                 {870, "d", "se_d_restspg"},       {871, "d", "se_d_werkslast"},
                 {872, "d", "se_d_werkslastausfall"}, {873, "i", "se_i_lvabgaenge"},
                 {874, "s", "se_s_kommentar"},     {920, "i", "se_i_netz_lvabgaenge"}});
        SNetzXmlDienste d;
        // The lambda captures the bare pointer and hands out the same structure on each call.
        // Ownership stays with fstruktur, and tables added after registration are visible too.
        const CDBDatenstruktur* struktur = fstruktur.get();
        d.datenstruktur = [struktur] { return struktur; };
        setze_netzxml_dienste(d);
    }
    // The destructor body runs before the members are destroyed, so the service is withdrawn while
    // the structure it points to still exists.
    ~Beschreibung() { setze_netzxml_dienste(SNetzXmlDienste()); }
    Beschreibung(const Beschreibung&) = delete;
    Beschreibung& operator=(const Beschreibung&) = delete;

    // A further table of the description.
    void tabelle(unsigned id, const char* name, std::initializer_list<Spalte> spalten)
    {
        // Each column is created under its id first, since type and name are then set through that
        // id.
        CDBTabelle* t = fstruktur->neue_tabelle(id, CQString(name));
        for (const Spalte& s : spalten) {
            t->neue_spalte(s.id, CQString(s.name));
            t->setze_datentyp(s.id, QString::fromLatin1(s.typ));
            t->setze_spaltenname(s.id, CQString(s.name));
        }
    }

private:
    std::unique_ptr<CDBDatenstruktur> fstruktur;
};

// The lines inside the list element (without indentation) that schreibe
// writes into a fault's exchange document at pfad, with the writer's
// empty-value switch as given; the switch is on again afterwards.
inline std::vector<std::string> xml_zeilen(const std::string& pfad, const char* liste, bool leere_werte,
                                           const std::function<void(CXmlSchreiber&)>& schreibe)
{
    {
        // The inner block destroys the writer and then the file object before the file is read
        // back below.
        CQIODatei datei{CQString(pfad)};
        EXPECT_TRUE(datei.oeffne(false, true, true, false, true));
        CXmlSchreiber x(datei, nullptr, 10, 2023, CQString(), CQString("Stoerungsdaten"), 0, 0, CQString());
        // The switch is static and so outlasts this writer, which is why it is set again after the
        // block.
        CXmlSchreiber::setze_leere_werte_schreiben(leere_werte);
        x.oeffne_element(CQString("Stoerungsdaten"), CQString("Stoerung"));
        x.oeffne_element(CQString("Stoerung"), CQString(liste));
        schreibe(x);
        x.schliesse_alle();
    }
    CXmlSchreiber::setze_leere_werte_schreiben(true);
    const std::string anfang = std::string("<") + liste + ">";
    const std::string ende = std::string("</") + liste + ">";
    std::vector<std::string> zeilen;
    bool drin = false;
    for (std::string z : orvesta::test::lese_zeilen(pfad)) {
        z = z.substr(z.find_first_not_of(' '));
        // The end is tested before collecting and the start after it, so neither tag enters the
        // result. With liste "L", the lines "<L>", "<a>1</a>", "</L>" give just "<a>1</a>". The
        // start tag must fill its line without attributes; otherwise the result stays empty.
        if (z == ende) break;
        if (drin) zeilen.push_back(z);
        if (z == anfang) drin = true;
    }
    return zeilen;
}

}  // namespace eintrag_test
