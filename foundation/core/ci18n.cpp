/*
 * Holds the process-wide current translation table in an atomic pointer and translates texts
 * through it. Both uebersetze functions fetch the table with gib_i18n; an attached translator then
 * gets the text plus a context key, otherwise the table's map is searched and a text without an
 * entry comes back unchanged. setze_i18n swaps the pointer without freeing the old table.
 */
#include "foundation/core/ci18n.h"

#include <atomic>
#include <mutex>
#include <vector>

CUebersetzeInterface::~CUebersetzeInterface() = default;

CString CUebersetzeInterface::uebersetze_text(const CString& text, const CString& kontext)
{
    CString ergebnis;
    uebersetze_text(ergebnis, text, kontext);
    return ergebnis;
}

ORV_KLASSE_DEF(CI18n, CObjekt)

CI18n::CI18n() = default;
CI18n::~CI18n() = default;

void CI18n::ausgabe(std::ostream&) const {}

std::string CI18n::gib_uebersetzung(const std::string& msgid) const
{
    if (!fuebersetzungen.empty()) {
        const auto it = fuebersetzungen.find(msgid);
        if (it != fuebersetzungen.end())
            return it->second;
    }
    return msgid;
}

void CI18n::setze_uebersetzer(CUebersetzeInterface* uebersetzer)
{
    fuebersetzer = uebersetzer;
}

CUebersetzeInterface* CI18n::gib_uebersetzer() const
{
    return fuebersetzer;
}

namespace {

// Tables made here as defaults; they live until the program ends.
CI18n* neue_standardtabelle()
{
    static std::mutex sperre;
    // The list itself is not deleted, so the default tables stay usable while other static objects
    // are destroyed at exit.
    static std::vector<CI18n*>* tabellen = new std::vector<CI18n*>();
    std::lock_guard<std::mutex> lock(sperre);
    tabellen->push_back(new CI18n());
    return tabellen->back();
}

std::atomic<CI18n*>& aktuelle_tabelle()
{
    // The default table is made current on first use.
    static std::atomic<CI18n*> tabelle{neue_standardtabelle()};
    return tabelle;
}

} // namespace

CI18n* gib_i18n()
{
    CI18n* tabelle = aktuelle_tabelle().load();
    if (tabelle != nullptr)
        return tabelle;
    // None current (set to null): make a new empty table current.
    CI18n* neu = neue_standardtabelle();
    // If another thread was faster, the exchange fails and writes that thread's table into
    // tabelle, so both callers get the same one.
    if (aktuelle_tabelle().compare_exchange_strong(tabelle, neu))
        return neu;
    return tabelle;
}

CI18n* setze_i18n(CI18n* tabelle)
{
    // Null is accepted: the next gib_i18n call then installs an empty table.
    return aktuelle_tabelle().exchange(tabelle);
}

CString uebersetze(const CString& meldung, KlassenId id)
{
    CI18n* tabelle = gib_i18n();
    if (CUebersetzeInterface* uebersetzer = tabelle->gib_uebersetzer())
        return uebersetzer->uebersetze_text(meldung, CString("uebersetze_" + gib_klassenname(id)));
    return CString(tabelle->gib_uebersetzung(meldung.std_string()));
}

CString uebersetze(const CString& text, const CString& kontext)
{
    CI18n* tabelle = gib_i18n();
    if (CUebersetzeInterface* uebersetzer = tabelle->gib_uebersetzer())
        return uebersetzer->uebersetze_text(text, CString("uebersetze_" + kontext.std_string()));
    // The map knows no context: kontext "Maske" gives a translator the key "uebersetze_Maske" but
    // has no effect here.
    return CString(tabelle->gib_uebersetzung(text.std_string()));
}
