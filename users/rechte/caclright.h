// Rights of the user groups on the networks of every sector: the rights
// table e_t_access, the in-memory rights list of the server, the permission
// questions of the sectors and the operations that write, copy and delete
// rights rows.
//
// Inside kora_server the questions are answered from the rights table,
// read at every question, for the authenticated user of the call in
// progress (group and right level as the server knows them from its own
// tables, never from values the client sent); without user-management
// database from the rights list. In OrvestaQt every question goes to the
// server through the registered CRechteAnfragen. Without them every
// question says no.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CQLogBase;
class CSessionDaten;
class CSqlAbfrage;

// "none" of every right, id and sector value.
constexpr int32_t ACL_KEIN = 99999999;

class CAclRight : public CObjekt {
public:
    ORV_KLASSE

    // 0, 0, 0, ACL_KEIN, ACL_KEIN.
    CAclRight();
    CAclRight(int32_t stid, int32_t netz_id, int32_t grp_id, int32_t typ, int32_t acright);
    CAclRight(const CAclRight&) = default;
    CAclRight& operator=(const CAclRight&) = default;
    ~CAclRight() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    int32_t gib_stid() const { return stid; }
    int32_t gib_netz_id() const { return netz_id; }
    int32_t gib_grp_id() const { return grp_id; }
    // Sector (0 electricity .. 4 sewage); a NULL column reads as 0.
    int32_t gib_typ() const { return typ; }
    // Right number 0..7 (recht_kennung / recht_aus_kennung), ACL_KEIN none.
    int32_t gib_acright() const { return acright; }

    // --- Server: the in-memory list
    // Rebuilds the list from the table (server only; elsewhere a warning
    // and false). log may be null.
    static bool netz_rechte_einlesen(CQLogBase* log);

    // --- Questions (client: the server's answer; server: the list)
    // Right of the group on the network in the current sector; ACL_KEIN.
    static int32_t gib_netz_recht(int32_t netz_id, int32_t grp_id);
    static bool bdarf_lesen(int32_t netz_id);
    static bool bdarf_nschreiben(int32_t netz_id);
    static bool bdarf_sschreiben(int32_t netz_id);
    // Rights rows of the group over all sectors and networks.
    static int32_t aclright_ngruppe_vorhanden(int32_t grp_id);

    // --- Table (direct SQL on the user-management database; only for a
    // user who may grant rights, see darf_rechte_verwalten)
    // The record id written; -1 on failure or without permission. neu
    // false changes only group and right of row stid.
    static int32_t schreibe_record(bool neu, int32_t stid, int32_t netz_id, int32_t grp_id,
                                   int32_t typ, int32_t acright);
    // Empty on success, else the error text.
    static CQString loesche_recht(int32_t stid);
    // All rows of the network in the current sector (electricity: also
    // rows without sector). Allowed for a rights administrator or a user
    // who may write the network's data; in the server only in a sector of
    // the user's modules.
    static CQString loesche_rechte(int32_t netz_id);
    static bool kopiere_rechte(int32_t von, int32_t nach, int32_t typ);
    static bool exist_gruppe_in_netzacl(int32_t netz_id, int32_t grp_id, int32_t typ);
    // The SELECT of the five columns; empty when it cannot be built.
    static CQString gib_select_rechte(bool alle, int32_t netz_id);
    // Next row of a query built with gib_select_rechte; null at the end or
    // for a row that cannot be read (ok false). The caller owns the object.
    static CAclRight* lese_record(CSqlAbfrage& abfrage, CQLogBase* log, bool& weiter, bool& ok,
                                  int& anzahl, int& nr);

    // --- The list itself
    // Appends a copy; the pointer stays valid until the list changes again.
    static CAclRight* neues_recht(int32_t stid, int32_t netz_id, int32_t grp_id, int32_t typ,
                                  int32_t acright);
    static bool aendere_recht(int32_t netz_id, int32_t grp_id, int32_t typ, int32_t acright);
    static bool entferne_recht(int32_t netz_id, int32_t grp_id, int32_t typ);
    static void leere_liste();
    // Copy of the list in list order.
    static std::vector<CAclRight> gib_rechteliste();

    // True when the current user may write rights rows: in the server the
    // authenticated right level grant or admin; elsewhere the server-set
    // administrator or grant right (ist_administrator, "CUserMan/b_grant").
    static bool darf_rechte_verwalten();

private:
    int32_t stid = 0;
    int32_t netz_id = 0;
    int32_t grp_id = 0;
    int32_t typ = ACL_KEIN;
    int32_t acright = ACL_KEIN;
};

// Answers of the session service for the server's handlers, from the
// table at every question (the list without user-management database).
int32_t o2_server_gib_netz_recht(int32_t netz_id, int32_t grp_id);
bool o2_server_bdarf_lesen(int32_t netz_id);
bool o2_server_bdarf_nschreiben(int32_t netz_id);
bool o2_server_bdarf_sschreiben(int32_t netz_id);
int32_t o2_server_aclright_ngruppe_vorhanden(int32_t grp_id);

// Client path: the five calls of o2_session.SessionService, made by the
// server client (registered at start-up). Each returns true when an answer
// came and then sets its out value.
class CRechteAnfragen {
public:
    virtual ~CRechteAnfragen();
    virtual bool gib_netz_recht(int32_t netz_id, int32_t grp_id, int32_t& recht) = 0;
    virtual bool bdarf_lesen(int32_t netz_id, bool& darf) = 0;
    virtual bool bdarf_nschreiben(int32_t netz_id, bool& darf) = 0;
    virtual bool bdarf_sschreiben(int32_t netz_id, bool& darf) = 0;
    virtual bool aclright_ngruppe_vorhanden(int32_t grp_id, int32_t& anzahl) = 0;
};
// Null removes it (then every client question says no). Returns the
// previous one.
std::shared_ptr<CRechteAnfragen> setze_rechte_anfragen(std::shared_ptr<CRechteAnfragen> anfragen);

// Module mask of a user who may work in every module.
constexpr uint32_t ALLE_MODULE = 0xFFFFFFFFu;

// Who asks, as the server knows it: the group, the right level (0..7,
// ACL_KEIN none) and the modules (bit m: sector m) of the authenticated
// user of the call in progress. A source that does not tell the modules
// leaves every module.
struct SSitzungsrechte {
    int32_t gruppen_id = -1;
    int32_t recht_stufe = ACL_KEIN;
    uint32_t module = ALLE_MODULE;
};
// The built-in source (server mode): with a session selected, the user of
// CSessionDaten::fanwender_id looked up in e_t_user at every question
// (group e_us_g_ggid, right letter e_us_s_right, the module flags
// e_us_b_zevav .. e_us_b_abwasser, every module for the right "A"; every
// right level when user administration is off); the session's copy of the
// rights values is brought up to the row. A user whose row is gone has no
// group, no right and no module, and his session is ended (beende_sitzung).
// A failed read gives nothing. Without a session the server's own values.
using FSitzungsrechte = std::function<SSitzungsrechte()>;
// An empty function puts the built-in source back.
void setze_sitzungsrechte_quelle(FSitzungsrechte quelle);
// True while a service is registered.
bool ist_sitzungsrechte_quelle_gesetzt();
SSitzungsrechte gib_sitzungsrechte();

// Flags of a right level as the login derives them.
struct SRechteFlags {
    bool admin = false;
    bool grant = false;
    bool write = false;
    bool wnetz = false;
    bool wstoe = false;
    bool read = false;
    bool schutz = false;
};
SRechteFlags rechte_flags(int32_t recht_stufe);

// The asking user may work in the module (sector). Every rights answer of
// the server is no for a sector the user's row does not allow.
bool darf_modul(const SSitzungsrechte& wer, int32_t modul);

// The built-in source for a given server session (bound or not).
SSitzungsrechte gib_sitzungsrechte(CSessionDaten& sitzung);
// The rights values of a session ("CUserMan/meine_gruppenid", "my_right",
// the right flags and "COVmisc/orvesta_admin").
void schreibe_rechte_in_sitzung(CSessionDaten& session, int32_t gruppen_id, int32_t recht_stufe);
// A server session whose user is gone: no user, group, right or user id
// any more, so that every later call of it is refused.
void beende_sitzung(CSessionDaten& session);
