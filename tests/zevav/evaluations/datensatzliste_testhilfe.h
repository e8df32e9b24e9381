// Fixture of the record-list tests (job orders, voltage dips): the fault
// statistics fixture with a small description of the job-order and
// voltage-dip tables registered while a test runs, and the row-action hook
// that notes the opened fault.
#pragma once

#include "stoe_testhilfe.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/netzxml_element.h"

#include <QStringList>

#include <memory>

namespace datensatzliste_test {

// One column of a table description. The id is what the setters in tabelle address the column by,
// typ is the type code handed on as text, and name serves as column name and GUI name alike.
struct SSpalte {
    unsigned id;
    const char* typ;
    const char* name;
};

class DatensatzlisteTest : public stoe_test::StoeTest {
protected:
    // The previous hook set is copied in the initializer list, before the body replaces
    // oeffne_stoerung, so the destructor has the earlier state to put back.
    DatensatzlisteTest()
        : fstruktur(std::make_unique<CDBDatenstruktur>(CQString(), CQString("001"), nullptr)),
          falte_anbindung(gib_stoeliste_anbindung())
    {
        tabelle(20, "e_t_auftraege",
                {{800, "r", "ID"},       {801, "i", "Stid"},     {802, "s", "Art"},       {803, "s", "Ort"},
                 {804, "i", "Anum"},     {805, "s", "Bearbeiter"}, {810, "s", "Schaltnr"}, {815, "d", "Mbedarf"},
                 {817, "v", "Beginn1"},  {818, "u", "Beginn2"},  {825, "i", "Status"},   {830, "v", "Erstdatum"}});
        tabelle(26, "e_t_spannungseinbruch",
                {{866, "r", "ID"},        {867, "i", "Stid"},         {868, "v", "Beginn"},
                 {869, "i", "Dauer"},     {870, "d", "Restspg"},      {871, "d", "Werkslast"},
                 {872, "d", "Werkslastausfall"}, {873, "i", "Lvabgaenge"}, {874, "s", "Kommentar"},
                 {920, "b", "Netz lvabgaenge"}});
        SNetzXmlDienste d;
        // The service lambda captures this plain pointer and does not share ownership, so the
        // registration must not outlast fstruktur.
        const CDBDatenstruktur* struktur = fstruktur.get();
        d.datenstruktur = [struktur] { return struktur; };
        setze_netzxml_dienste(d);
        gib_stoeliste_anbindung().oeffne_stoerung = [this](CStoerung* st) { fgeoeffnet = st; };
    }
    ~DatensatzlisteTest() override
    {
        // Both registrations refer to this object or its members. The destructor body runs before
        // the members are destroyed, so neither is left dangling. The XML services go back to a
        // default-constructed set, not to an earlier one.
        gib_stoeliste_anbindung() = falte_anbindung;
        setze_netzxml_dienste(SNetzXmlDienste());
    }

    void tabelle(unsigned id, const char* name, std::initializer_list<SSpalte> spalten)
    {
        CDBTabelle* t = fstruktur->neue_tabelle(id, CQString(name));
        for (const SSpalte& s : spalten) {
            t->neue_spalte(s.id, CQString(s.name));
            t->setze_datentyp(s.id, QString::fromLatin1(s.typ));
            t->setze_spaltenname(s.id, CQString(s.name));
            t->setze_gui_name(s.id, CQString(s.name));
        }
    }

    // The rows of the run as texts.
    static std::vector<QStringList> zeilen(CAuswertungen& a)
    {
        std::vector<QStringList> z;
        // erste_zeile already stands on the first row, hence the do-while: the row is read before
        // naechste_zeile moves on. A run without rows gives an empty list.
        if (a.num_of_rows <= 0 || !a.erste_zeile()) return z;
        do {
            QStringList zeile;
            for (const QVariant& v : a.value_vector) zeile << v.toString();
            z.push_back(zeile);
        } while (a.naechste_zeile());
        return z;
    }

    // Cancels the evaluation when its run hands over the second fault; the
    // fixture's data interface again afterwards.
    struct CAbbruch : COVSDatenInterface {
        CAuswertungen* a = nullptr;
        int gesehen = 0;
        void setze_stoerung(CSt_base* st) override
        {
            COVSDatenInterface::setze_stoerung(st);
            // The fault is forwarded before the flag is set, so the second one still reaches the
            // data interface. gesehen goes 0, 1, 2 and matches once; it is not reset, so use a new
            // CAbbruch for each cancelled run.
            if (a && ++gesehen == 2) a->fabbruch = true;
        }
    };
    void brich_bei_zweiter_stoerung_ab(CAbbruch& abbruch, CAuswertungen& a)
    {
        abbruch.a = &a;
        // The source keeps a reference to abbruch, which must stay alive until ohne_abbruch or
        // another call replaces the source.
        setze_auswertungs_daten_interface_quelle([&abbruch]() -> CDatenInterface* { return &abbruch; });
    }
    void ohne_abbruch()
    {
        setze_auswertungs_daten_interface_quelle([this]() -> CDatenInterface* { return &fdaten; });
    }

    std::unique_ptr<CDBDatenstruktur> fstruktur;
    SStoelisteAnbindung falte_anbindung;
    // Stays null until the hook is called, then holds the fault of the latest call.
    CStoerung* fgeoeffnet = nullptr;
};

}  // namespace datensatzliste_test
