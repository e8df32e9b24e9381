// The component trees of the calling session.
#include "O2_server_Zevav/cdatapump.h"
#include "O2_server_Zevav/server_komponentenbaum.h"

#include "users/rechte/caclright.h"

#include <QDebug>

namespace {

// Shared body of both tree calls. The answer type only has to offer mutable_item_tree(), so one
// template serves both messages. Without a session it returns false and leaves the answer
// untouched.
template <class Antwort>
bool baue_baum(CDataPump& pumpe, int art, const char* name, const char* filtertext, Antwort& antwort)
{
    CSessionDaten* session = pumpe.gib_aktuelle_session();
    if (!session) return false;
    qDebug().noquote() << QString::fromLatin1(name);
    std::set<int> filter;
    if (session->kb_filter_aktiv()) {
        // Entries that do not convert to int are dropped. If none converts, the tree gets the same
        // empty set as with the filter switched off.
        for (const QVariant& id : session->gib_kb_auswahl()) {
            bool ok = false;
            const int wert = id.toInt(&ok);
            if (ok) filter.insert(wert);
        }
        if (!filter.empty()) qDebug().noquote() << QString::fromLatin1(filtertext) << filter.size();
    }
    // The set is moved into the tree here, so its size has to be logged before.
    ServerKomponentenbaum baum(art, std::move(filter), [](int netz_id) { return o2_server_bdarf_lesen(netz_id); });
    baum.baue();
    baum.schreibe(*antwort.mutable_item_tree());
    return true;
}

}  // namespace

bool CDataPump::KB_netze(const o2_zevav::MKBNetzeAnfrage&, o2_zevav::MKBNetzeAntwort& antwort)
{
    return baue_baum(*this, ServerKomponentenbaum::NETZE, "CDataPump::KB_netze()",
                     "CDataPump::KB_netze(): Filter size =", antwort);
}

bool CDataPump::KB_stoerungen(const o2_zevav::MKBStoerungenAnfrage&, o2_zevav::MKBStoerungenAntwort& antwort)
{
    return baue_baum(*this, ServerKomponentenbaum::STOERUNGEN, "CDataPump::KB_stoerungen()",
                     "CDataPump::KB_stoerungen(): Netz Filter size =", antwort);
}
