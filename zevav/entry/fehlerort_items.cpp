#include "zevav/entry/fehlerort_items.h"

#include "zevav/model/cstoerung.h"

#include <map>

namespace {

std::map<EKundenitem, SKundenitemArt>& registrierte_arten()
{
    static std::map<EKundenitem, SKundenitemArt> arten;
    return arten;
}

}  // namespace

void registriere_kundenitem(EKundenitem art, SKundenitemArt herstellung)
{
    registrierte_arten()[art] = std::move(herstellung);
}

void entferne_kundenitem_registrierung(EKundenitem art)
{
    registrierte_arten().erase(art);
}

const SKundenitemArt* gib_kundenitem_art(EKundenitem art)
{
    const auto& arten = registrierte_arten();
    const auto it = arten.find(art);
    return it == arten.end() || !it->second.erzeuge ? nullptr : &it->second;
}

std::optional<EKundenitem> waehle_kundenitem(unsigned kundenversion, const CStoerung& stoerung)
{
    const bool ns = stoerung.ist_niederspannung();
    const bool hs = stoerung.ist_hochspannung();
    switch (kundenversion) {
    case 1: return ns ? EKundenitem::ns_vadro : EKundenitem::vadro;
    case 2: return ns ? EKundenitem::ns_murvask : EKundenitem::murvask;
    case 3:
        if (ns) return std::nullopt;
        return EKundenitem::droenmel;
    case 5:
        if (ns) return std::nullopt;
        return EKundenitem::morbrin;
    case 17:
        if (hs) return std::nullopt;
        return ns ? EKundenitem::ns_grevtal : EKundenitem::grevtal;
    case 20:
        if (hs) return std::nullopt;
        return ns ? EKundenitem::ns_ruskel : EKundenitem::ruskel;
    case 24: return EKundenitem::huvanto;
    case 33: return EKundenitem::ledravon;
    case 36:
        if (hs) return std::nullopt;
        return ns ? EKundenitem::ns_plondrek : EKundenitem::plondrek;
    case 44: return EKundenitem::pravoly;
    default: return std::nullopt;
    }
}
