// Action protocol of the user-management database (table e_t_protokoll):
// one row per import, deletion or change of a fault, network, structure or
// odorisation record, written while "/BV-DB/Protokollierung" is on.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <QDateTime>

#include <vector>

// Text of an action number ("Störung neu" .. "Fehler beim Löschen der
// Odoierung"; "Unbekannt" for any other number).
CQString gib_protokollaktion_text(int aktion);

// The user an entry records: inside the server the session's login, on the
// desktop the user whose login the server checked (empty before one);
// the configured "/Privat/Anwender" only where no login is checked at all
// (no user management, or no server).
CQString gib_protokollanwender();

class CProtokollItem : public CObjekt {
public:
    ORV_KLASSE

    // Empty entry (used by the reader); not stored.
    CProtokollItem();
    // Logs the action at once when the protocol is on; while no
    // user-management database is open nothing is written (a warning in the
    // log) and the protocol stays on. Callers never learn of a failure (it
    // goes to the log).
    CProtokollItem(int aktion, const CQString& nummer, const CQString& netz,
                   const CQString& status);
    ~CProtokollItem() override;

    void ausgabe(std::ostream& os) const override;

    // -1 until stored.
    int gib_id() const { return fid; }
    const QDateTime& gib_datum() const { return fdatum; }
    const CQString& gib_modus() const { return fmodus; }
    const CQString& gib_aktion() const { return faktion; }
    const CQString& gib_nummer() const { return fnummer; }
    const CQString& gib_netz() const { return fnetz; }
    const CQString& gib_benutzer() const { return fbenutzer; }
    const CQString& gib_status() const { return fstatus; }

private:
    friend CQString schreibe_protokoll(CProtokollItem& eintrag);
    friend std::vector<CProtokollItem*> lese_protokoll();

    int fid = -1;
    QDateTime fdatum;
    CQString fmodus;
    CQString faktion;
    CQString fnummer;
    CQString fnetz;
    CQString fbenutzer;
    CQString fstatus;
};

// Stores a new entry (values bound); "" on success or without the
// user-management database, else the error text.
CQString schreibe_protokoll(CProtokollItem& eintrag);
// All rows of the protocol table (the caller owns them); empty when the
// protocol is off or nothing can be read ("Fehler beim Lesen der
// Protokolltabelle aus der Datenbank" in the log).
std::vector<CProtokollItem*> lese_protokoll();
