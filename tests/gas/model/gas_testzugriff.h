// A gas database access without database: the shipped table description
// (support/gas_data.inf, copied into the working folder) for the records' value stores; every operation
// answers as without database, except that the document saves and deletes
// are counted. Registered while it lives; the access registered before it
// (the program's gas database object, made once per process) is registered
// again afterwards.
#pragma once

#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqfehler.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace orvesta::test {

// Resolves the names met in the table description through gib_gas_bezeichner_nummer, the same
// lookup that gib_spaltennummer of the access uses, so a name has one number on both ways.
class CGasTestEnums : public CEnumInterface {
public:
    unsigned int gib_enumerator(const CQString& name) override { return gib_gas_bezeichner_nummer(name); }
    void ausgabe(std::ostream&) const override {}
};

// Answers with a constant, so whoever asks this object gets the non-Austrian variant whatever
// customer version is set at that moment.
class CGasTestMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

class CGasTestZugriff : public CGasDatenbankZugriff {
public:
    // fvorher is taken in the initialiser list, before the body registers this object. Taken after
    // that, it would point to this object itself and the destructor would register a dying access
    // again.
    CGasTestZugriff() : fvorher(gib_gas_datenbank_zugriff())
    {
        // Comes before the description is read, so the fixed variant answer is already in place
        // then. The pointer is borrowed from a member, which is why the destructor has to withdraw
        // it.
        setze_db_misc_daten(&fmisc);
        const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("gas_data.inf"));
        // QFile::copy does not overwrite, so a copy left by an earlier access has to go first;
        // otherwise its content would be read again.
        QFile::remove(ziel);
        // ORVESTA_SUPPORT_QUELLE has to be a string literal, because it is joined with the file
        // name at compile time.
        QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/gas_data.inf"), ziel);
        // A CQFehler does not leave the constructor: its text goes to ffehler, fstruktur stays
        // null and the object is registered all the same. A test that needs the table description
        // should look at ffehler first.
        try {
            fstruktur = std::make_unique<CDBDatenstruktur>(CQString("gas_data.inf"),
                                                           CQString(GAS_BESCHREIBUNGSVERSION), &fenums);
        } catch (const CQFehler& fehler) {
            ffehler = fehler.gib_text();
        }
        setze_gas_datenbank_zugriff(this);
    }
    ~CGasTestZugriff() override
    {
        // Steps back if this access is still the registered one; an access registered in the
        // meantime stays. Nested accesses therefore unwind from the inside: the inner one brings
        // back the outer, the outer the one before.
        if (gib_gas_datenbank_zugriff() == this) setze_gas_datenbank_zugriff(fvorher);
        // Goes first, while the misc data and the enumerator that the structure was built with
        // still exist.
        fstruktur.reset();
        // Withdraws the pointer before fmisc dies. Unlike the access, the misc data set earlier is
        // not remembered, so none is set after this.
        setze_db_misc_daten(nullptr);
    }
    // A copy would share fvorher and would itself not be registered, since registration works with
    // the address of the object.
    CGasTestZugriff(const CGasTestZugriff&) = delete;
    CGasTestZugriff& operator=(const CGasTestZugriff&) = delete;

    CDBDatenstruktur* gib_datenstruktur() const override { return fstruktur.get(); }
    CCDataBase* gib_verbindung() const override { return nullptr; }
    unsigned int gib_spaltennummer(const CQString& bezeichner) const override { return gib_gas_bezeichner_nummer(bezeichner); }
    CQString gib_text_nicht_verbunden() const override { return CQString("Datenbank ist nicht verbunden !"); }
    bool ist_gas_datenbank_verbunden(bool) const override { return false; }
    bool ist_gas_administrator() const override { return false; }
    bool ist_gas_codespalte(unsigned int) const override { return false; }
    unsigned int gib_gas_tabelle_zu_spalte(unsigned int) const override { return 99999999; }
    unsigned int gib_gas_spalte_zu_spaltenname(const CQString&) const override { return 99999999; }
    unsigned int gib_gas_spalte_in_tabelle(unsigned int, const CQString&) const override { return 99999999; }
    int zaehle_tabelle(unsigned int) override { return -1; }
    CQString create_in_db(CGasNetz&) override { return gib_text_gas_funktion_nicht_verfuegbar(); }
    CQString save_in_db(CGasNetz&, bool) override { return gib_text_gas_funktion_nicht_verfuegbar(); }
    CQString read_from_db(CGasNetz&) override { return gib_text_gas_funktion_nicht_verfuegbar(); }
    // Neither flag is written, here and in the other lock_in_db overloads, so the caller keeps the
    // values it passed in.
    CQString lock_in_db(CGasNetz&, bool&, bool&) override { return gib_text_gas_funktion_nicht_verfuegbar(); }
    CQString ist_netz_gelockt(int) override { return gib_text_gas_funktion_nicht_verfuegbar(); }
    CQString create_in_db(COdorierung&) override { return gib_text_gas_funktion_nicht_verfuegbar(); }
    CQString save_in_db(COdorierung&) override { return gib_text_gas_funktion_nicht_verfuegbar(); }
    CQString read_from_db(COdorierung&) override { return gib_text_gas_funktion_nicht_verfuegbar(); }
    CQString lock_in_db(COdorierung&, bool&, bool&) override { return gib_text_gas_funktion_nicht_verfuegbar(); }
    CQString ist_odierung_gelockt(int) override { return gib_text_gas_funktion_nicht_verfuegbar(); }
    CQString loesche_odorierung(COdorierung&) override { return gib_text_gas_funktion_nicht_verfuegbar(); }
    CQString create_in_db(CGasStoerung&) override { return gib_text_gas_funktion_nicht_verfuegbar(); }
    CQString save_in_db(CGasStoerung&, bool) override { return gib_text_gas_funktion_nicht_verfuegbar(); }
    CQString save_in_db_netzid(CGasStoerung&, unsigned int) override { return gib_text_gas_funktion_nicht_verfuegbar(); }
    CQString loesche_stoerung(CGasStoerung&) override { return gib_text_gas_funktion_nicht_verfuegbar(); }
    CQString lock_in_db(CGasStoerung&, bool&, bool&) override { return gib_text_gas_funktion_nicht_verfuegbar(); }
    CQString ist_stoerung_gelockt(unsigned int) override { return gib_text_gas_funktion_nicht_verfuegbar(); }
    CQString ResetLock(CGasStoerung&) override { return gib_text_gas_funktion_nicht_verfuegbar(); }
    // The count is left unwritten; a caller has to look at the result before using it.
    bool CountLocks(bool, int&) override { return false; }
    bool CountLocksNetz(bool, int&) override { return false; }
    bool CountLocksOdorierung(bool, int&) override { return false; }
    bool DeleteLocksStoerung(bool, const CQString&) override { return false; }
    bool DeleteLocksNetz(bool, const CQString&) override { return false; }
    bool DeleteLocksOdorierung(bool, const CQString&) override { return false; }
    CGasSchluessel* gib_key_zu_id(unsigned int) override { return nullptr; }

    // Empty text instead of the "not available" text, so the caller takes the save as done and
    // goes on. The record is not looked at.
    CQString save_documents_db(CGasStoerung&, bool ersetzen) override
    {
        ++fdokumente_gespeichert;
        fzuletzt_ersetzt = ersetzen;
        return CQString();
    }
    // Succeeds with an empty text like save_documents_db; the table kind is kept so that a test
    // can check which rows were meant.
    CQString delete_table_db(CGasStoerung&, unsigned int tabellenart) override
    {
        ++fgeloescht;
        fzuletzt_geloescht = tabellenart;
        return CQString();
    }

    // Empty when the description was read.
    CQString ffehler;
    // Counts over the whole life of the access without a reset; the flag beside it holds the value
    // of the last call.
    int fdokumente_gespeichert = 0;
    bool fzuletzt_ersetzt = false;
    int fgeloescht = 0;
    // Holds its start value until delete_table_db runs, so it means something once fgeloescht is
    // above 0.
    unsigned int fzuletzt_geloescht = 99999999;

private:
    CGasDatenbankZugriff* fvorher;
    CGasTestMisc fmisc;
    CGasTestEnums fenums;
    // Declared after fenums, whose address it was given, so it is also destroyed before it.
    std::unique_ptr<CDBDatenstruktur> fstruktur;
};

// Reads every gas code catalogue from the shipped catalogue file.
inline void lies_gas_kataloge()
{
    CGasInfoBasis::setze_katalogdatei(CQString(ORVESTA_SUPPORT_QUELLE "/gas_statistik.inf"));
    (void)gib_gaskatalog_druckstufe();
    // Runs after the file name is set and after one catalogue getter was called for its effect,
    // its result being dropped.
    CGasInfoBasis::lese_alle_kataloge();
}

}  // namespace orvesta::test
