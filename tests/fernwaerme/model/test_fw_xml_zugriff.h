// A district-heating database access without database for the exchange XML
// tests: the shipped table description (support/fernwaerme_data.inf) with a
// flag and a decimal column added to the network table, so that every value
// kind of a network is written and read back. Registered while it lives.
#pragma once

#include "fernwaerme/model/cfwdatenbankzugriff.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/fw_bezeichner.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqfehler.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace orvesta::test::fwxml {

// Columns of the test description beyond the shipped ones.
inline constexpr unsigned int e_fn_b_fernablesung = 9001;
inline constexpr unsigned int e_fn_d_laenge = 9002;
inline constexpr unsigned int e_fs_d_menge = 9003;

// Number lookup handed to CDBDatenstruktur for the table description. It has to outlive the
// structure built with it, so CFWXmlTestZugriff declares fenums before fstruktur.
class CFWTestEnums : public CEnumInterface {
public:
    unsigned int gib_enumerator(const CQString& name) override
    {
        // The three added names are answered before the shipped lookup is asked, so the rows
        // spliced in by CFWXmlTestZugriff get the numbers 9001 to 9003.
        if (name == QLatin1String("e_fn_b_fernablesung")) return e_fn_b_fernablesung;
        if (name == QLatin1String("e_fn_d_laenge")) return e_fn_d_laenge;
        if (name == QLatin1String("e_fs_d_menge")) return e_fs_d_menge;
        return gib_fw_bezeichner_nummer(name);
    }
    void ausgabe(std::ostream&) const override {}
};

class CFWTestMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

class CFWXmlTestZugriff : public CFWDatenbankZugriff {
public:
    // The previous access and misc data are fetched in the initialiser list, before the body
    // replaces either, so that the destructor can put them back.
    CFWXmlTestZugriff() : fvorher(gib_fw_datenbank_zugriff()), fmisc_vorher(gib_db_misc_daten())
    {
        setze_db_misc_daten(&fmisc);
        QFile quelle(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/fernwaerme_data.inf"));
        QByteArray text;
        if (quelle.open(QIODevice::ReadOnly)) text = quelle.readAll();
        // The new rows go in front of the comment column's row: its beginning is replaced by the
        // rows plus that same beginning. If the text does not occur, for instance because the
        // source could not be opened, nothing is added.
        text.replace("e_t_FWnetze;;e_fn_x_kommentar;",
                     "e_t_FWnetze;;e_fn_b_fernablesung;b;fernablesung;b_fernablesung\n"
                     "e_t_FWnetze;;e_fn_d_laenge;d;laenge;d_laenge\n"
                     "e_t_FWnetze;;e_fn_x_kommentar;");
        text.replace("e_t_FWstoerungen;;e_fs_x_kommentar;",
                     "e_t_FWstoerungen;;e_fs_d_menge;d;menge;d_menge\n"
                     "e_t_FWstoerungen;;e_fs_x_kommentar;");
        QFile ziel(QDir::current().absoluteFilePath(QStringLiteral("fernwaerme_data.inf")));
        if (ziel.open(QIODevice::WriteOnly | QIODevice::Truncate)) ziel.write(text);
        // Closed before the structure is built from the same file name, so that no bytes are still
        // waiting in the buffer.
        ziel.close();
        // A failed build leaves fstruktur null and the reason in ffehler, yet the object is still
        // registered. A test should check ffehler before it uses gib_datenstruktur.
        try {
            fstruktur = std::make_unique<CDBDatenstruktur>(CQString("fernwaerme_data.inf"), CQString("001"), &fenums);
        } catch (const CQFehler& fehler) {
            ffehler = fehler.gib_text();
        }
        setze_fw_datenbank_zugriff(this);
    }
    ~CFWXmlTestZugriff() override
    {
        // Restores the previous access only while this object is still the registered one, so an
        // access set later by someone else stays in place.
        if (gib_fw_datenbank_zugriff() == this) setze_fw_datenbank_zugriff(fvorher);
        fstruktur.reset();
        setze_db_misc_daten(fmisc_vorher);
    }
    CFWXmlTestZugriff(const CFWXmlTestZugriff&) = delete;
    CFWXmlTestZugriff& operator=(const CFWXmlTestZugriff&) = delete;

    CDBDatenstruktur* gib_datenstruktur() const override { return fstruktur.get(); }
    bool fw_datenbank_verfuegbar(bool) override { return true; }

    CQString read_from_db(CFWNetz& netz) override
    {
        // Counted before the error check, so a read that fails through flesefehler_bei counts as
        // well. That network is not marked as loaded.
        ++fgelesen;
        if (netz.gib_nummer() == flesefehler_bei) return CQString("Fehler beim Lesen der Netzdaten aus der Datenbank");
        netz.setze_geladen(true);
        return CQString();
    }
    CQString lese_stoerung(CFWStoerung& stoerung) override
    {
        ++fgelesen;
        stoerung.setze_geladen(true);
        return CQString();
    }

    CQString ffehler;
    QString flesefehler_bei;
    int fgelesen = 0;

private:
    CFWDatenbankZugriff* fvorher;
    CDBMiscDaten* fmisc_vorher;
    CFWTestMisc fmisc;
    CFWTestEnums fenums;
    std::unique_ptr<CDBDatenstruktur> fstruktur;
};

}  // namespace orvesta::test::fwxml
