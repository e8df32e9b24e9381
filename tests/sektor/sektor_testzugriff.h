// Parts of a sector's database access without database (the model tests'
// stand-in): the shipped table description for the records' value stores
// and the records handed out as if read.
#pragma once

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqfehler.h"

#include <QDir>
#include <QFile>

#include <memory>
#include <vector>

namespace orvesta::test {

class CSektorTestMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

// The description file of the support folder, copied into the working
// folder and read with the sector's identifier numbers; the misc data are
// set while it lives and the previous ones put back afterwards.
class CSektorTestbeschreibung {
public:
    using FNummer = unsigned int (*)(const QString&);

    CSektorTestbeschreibung(const QString& datei, const char* version, FNummer nummer)
        : fenums(nummer), fmisc_vorher(gib_db_misc_daten())
    {
        setze_db_misc_daten(&fmisc);
        const QString ziel = QDir::current().absoluteFilePath(datei);
        QFile::remove(ziel);
        QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/") + datei, ziel);
        try {
            fstruktur = std::make_unique<CDBDatenstruktur>(CQString(datei), CQString(version), &fenums);
        } catch (const CQFehler& fehler) {
            ffehler = fehler.gib_text();
        }
    }
    ~CSektorTestbeschreibung()
    {
        fstruktur.reset();
        setze_db_misc_daten(fmisc_vorher);
    }
    CSektorTestbeschreibung(const CSektorTestbeschreibung&) = delete;
    CSektorTestbeschreibung& operator=(const CSektorTestbeschreibung&) = delete;

    CDBDatenstruktur* gib() const { return fstruktur.get(); }
    // Empty, or why the description could not be read.
    const CQString& gib_fehler() const { return ffehler; }

private:
    class CEnums : public CEnumInterface {
    public:
        explicit CEnums(FNummer nummer) : fnummer(nummer) {}
        unsigned int gib_enumerator(const CQString& name) override { return fnummer(name); }
        void ausgabe(std::ostream&) const override {}

    private:
        FNummer fnummer;
    };

    CEnums fenums;
    CDBMiscDaten* fmisc_vorher;
    CSektorTestMisc fmisc;
    std::unique_ptr<CDBDatenstruktur> fstruktur;
    CQString ffehler;
};

// Records prepared for the next query; owned until handed out.
template <class T>
class CSektorVorrat {
public:
    CSektorVorrat() = default;
    ~CSektorVorrat() { leere(); }
    CSektorVorrat(const CSektorVorrat&) = delete;
    CSektorVorrat& operator=(const CSektorVorrat&) = delete;

    T* lege_an(T* satz)
    {
        fsaetze.push_back(satz);
        return satz;
    }
    // All prepared records (the caller owns them then).
    std::vector<T*> gib_alle()
    {
        std::vector<T*> saetze;
        saetze.swap(fsaetze);
        return saetze;
    }

    void leere()
    {
        for (T* satz : fsaetze)
            delete satz;
        fsaetze.clear();
    }

private:
    std::vector<T*> fsaetze;
};

}  // namespace orvesta::test
