// User groups: the process-wide group list read from e_t_groups, the
// lookups of a user's group, department and telephone by login name, the
// users of one group, and the district and telephone of a group.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <cstdint>
#include <vector>

class CAclGroup : public CObjekt {
public:
    ORV_KLASSE

    CAclGroup();
    CAclGroup(int32_t id, const CQString& name);
    CAclGroup(const CAclGroup&) = default;
    CAclGroup& operator=(const CAclGroup&) = default;
    ~CAclGroup() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    int32_t gib_id() const { return fgruppenid; }
    const CQString& gib_name() const { return fgruppenname; }

    // Reads the group list (ascending name); fehler is also returned, empty
    // on success; anzahl counts the rows read. A name held by several rows
    // is listed once (the last row's id) and a row without name is listed
    // too; both are reported as warnings.
    static CQString lese_gruppen(CQString& fehler, int& anzahl);
    // Appends a group; false (warning, nothing appended) for an empty name
    // or a name the list holds already.
    static bool neue_gruppe(int32_t id, const CQString& name);
    static void loesche_gruppenliste();

    // By login name: the name of the user's group ("?? Gruppe von %1" when
    // unknown; the login name itself while the database is closed), his
    // department and telephone.
    static CQString gib_gruppe(const CQString& login);
    static CQString gib_abteilung(const CQString& login);
    static CQString gib_telefon(const CQString& login);
    // The logged-on user's group name, else his group id as text.
    static CQString gib_meine_gruppe();
    // -1 for an empty or unknown name (case-sensitive).
    static int32_t suche_gruppenid(const CQString& name);
    // Fills the user list of the group; ist_user_in_gruppe answers for it.
    static void ermittle_user_einer_gruppe(const CQString& gruppenname);
    static bool ist_user_in_gruppe(const CQString& login);
    // Copy of the users found by the last ermittle_user_einer_gruppe.
    static std::vector<CQString> gib_user_einer_gruppe();

    // Check of a new or changed group name before it is written: empty on
    // success, else the reason ("Der Gruppenname darf nicht leer sein." /
    // "Der Gruppenname '%1' ist bereits vergeben."). eigene_id: the id of
    // the group being changed (-1 for a new one), whose own name is no
    // conflict. Compares with the group list.
    static CQString pruefe_gruppenname(const CQString& name, int32_t eigene_id = -1);

private:
    int32_t fgruppenid = 0;
    CQString fgruppenname;
};

// Copy of the process-wide group list, in list order (readers on any
// thread get a consistent copy).
std::vector<CAclGroup> gib_gruppenliste();
// CAclGroup::lese_gruppen with its count; the error text, empty on success.
CQString lese_gruppen(int& anzahl);
// CAclGroup::neue_gruppe.
bool fuege_gruppe_hinzu(int32_t id, const CQString& name);
// CAclGroup::gib_gruppe.
CQString gib_gruppe(const CQString& login);

// Names of all groups of the list, in list order.
std::vector<CQString> gib_gruppennamen();
// District / telephone of the group with that name (e_t_groups); empty
// when the column, the row or the database is missing.
CQString gib_bezirk(const CQString& gruppenname);
CQString gib_telefon(const CQString& gruppenname);
