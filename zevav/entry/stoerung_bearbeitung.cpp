/*
 * Bundles the steps for editing one fault: locking, storing, releasing, rereading and
 * synchronising. Most calls go through CImport, while the client's special cases go to the facade.
 * Errors come back as text, with empty text meaning success where the code tests it.
 */
#include "zevav/entry/stoerung_bearbeitung.h"

#include "o2_ux_zevav.pb.h"

#include "zevav/db/datensatzsperren.h"
#include "zevav/db/stoerung_sperre.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/db/zugriffsmodus.h"
#include "zevav/model/cstoerung.h"

#include <memory>

namespace erfassung {

namespace {

bool im_client() { return CImport::gib_zugriffsweg() == CImport::EZugriffsweg::client; }

// The stored values into the fault shown; its network and id stay.
void uebernimm_werte(CStoerung& ziel, const CStoerung& gelesen)
{
    // The values travel through two messages, base part and fault part, so the object shown stays
    // the same and pointers to it remain valid.
    o2_zevav::MCSt_base b;
    o2_zevav::MCStoerung st;
    gelesen.schreibe_in_nachricht(b);
    gelesen.schreibe_in_nachricht(st);
    // Saved before reading and put back afterwards, because the messages may carry other values
    // for both.
    const auto netz = ziel.gib_gg();
    const int id = ziel.gib_iddatenbank();
    ziel.lese_aus_nachricht(b);
    ziel.lese_aus_nachricht(st);
    ziel.setze_gg(netz);
    ziel.setze_iddatenbank(id);
}

}  // namespace

SSperrantwort sperre(CStoerung& stoerung)
{
    SSperrantwort a;
    a.fehler = CImport::o2_client_lockStoerung(stoerung, a.gelockt, a.geaendert);
    return a;
}

CQString schreibe(CStoerung& stoerung, bool freigeben)
{
    return CImport::o2_client_SchreibeStoerung(stoerung, false, -1, freigeben);
}

CQString gib_frei(CStoerung& stoerung) { return CImport::o2_client_loescheLockStoerung(stoerung); }

CQString nimm_sperre_weg(CStoerung& stoerung)
{
    const CQString fehler = gib_frei(stoerung);
    // The first result stands if the release worked, outside the client, or for a negative id,
    // which names no record the facade could unlock. Only otherwise is the facade asked, and its
    // answer replaces the first error.
    if (fehler.isEmpty() || !im_client() || stoerung.gib_iddatenbank() < 0) return fehler;
    return CZevavFassade::gib_instanz().loescheLockStoerung(stoerung.gib_iddatenbank(), true,
                                                           int(EEntsperrart::stoerung));
}

SLesung lies_neu(CStoerung& stoerung)
{
    SLesung l;
    // Outside the client the reader gets the parts of the fault itself, so no copying follows.
    if (!im_client()) {
        l.fehler = CImport::LeseStoerung(stoerung.gib_o(), stoerung.schluessel(), stoerung.gib_zeitletzteaenderung(),
                                         false, l.gelockt, l.geaendert, l.anzahl);
        return l;
    }
    if (stoerung.gib_iddatenbank() < 0) {
        l.fehler = CImport::gib_text_nur_im_client();
        return l;
    }
    CStoerung* neu = nullptr;
    if (!CZevavFassade::gib_instanz().LeseEineStoerung(stoerung.gib_iddatenbank(), stoerung.gib_zeitletzteaenderung(),
                                                       false, l.gelockt, l.geaendert, neu, l.fehler)) {
        l.fehler = CQString(KEINE_ANTWORT_VOM_SERVER);
        return l;
    }
    // Takes ownership of the fault handed out by the facade and deletes it on return, after its
    // values were copied.
    const std::unique_ptr<CStoerung> gelesen(neu);
    // Without a fault in the answer the one shown stays unchanged and anzahl is not set; the lock
    // and change flags and the error text still reach the caller.
    if (gelesen) {
        uebernimm_werte(stoerung, *gelesen);
        l.anzahl = 1;
    }
    return l;
}

CQString synchronisiere(CStoerung& stoerung)
{
    return CImport::nur_im_client([&] { return CZevavFassade::gib_instanz().SyncStoerung(stoerung); });
}

CQString gib_sperrhalter(const CStoerung& stoerung) { return CImport::ist_stoerung_gelockt(stoerung); }

}  // namespace erfassung
