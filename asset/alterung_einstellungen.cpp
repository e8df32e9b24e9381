/*
 * Creates the four settings of the ageing model editor on first use and hands out references to
 * them. Each getter keeps its setting in a function-local static, so repeated calls yield the same
 * object, and the registration consists of calling every getter once.
 */
#include "asset/alterung_einstellungen.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"

namespace {

// The object is allocated here and not deleted in this code, so the references handed out stay
// valid until the program ends, even while other static objects are being destroyed.
CQStringSteuer* neue_variable(const char* schluessel, const char* hilfe)
{
    return new CQStringSteuer(CQString(schluessel), "", CQString(hilfe), false);
}

}  // namespace

CQStringSteuer& gib_sv_privat_alterungsmodelle_importverzeichnis()
{
    static auto* variable = neue_variable("/Privat/AssetSimulation/Alterungsmodelle/Importverzeichnis",
                                          "Verzeichnis der importierten Dateien mit Alterungskurven");
    return *variable;
}

CQStringSteuer& gib_sv_privat_alterungsmodelle_farbe_rate()
{
    static auto* variable = neue_variable("/Privat/AssetSimulation/Alterungsmodelle/Farbe_Schadensrate",
                                          "Farbe der Schadensrate im Diagramm des Alterungsmodells (#RRGGBB)");
    return *variable;
}

CQStringSteuer& gib_sv_privat_alterungsmodelle_farbe_unten()
{
    static auto* variable =
        neue_variable("/Privat/AssetSimulation/Alterungsmodelle/Farbe_Konfidenzintervall_untereGrenze",
                      "Farbe der unteren Grenze des Konfidenzintervalls im Diagramm des Alterungsmodells (#RRGGBB)");
    return *variable;
}

CQStringSteuer& gib_sv_privat_alterungsmodelle_farbe_oben()
{
    static auto* variable =
        neue_variable("/Privat/AssetSimulation/Alterungsmodelle/Farbe_Konfidenzintervall_obereGrenze",
                      "Farbe der oberen Grenze des Konfidenzintervalls im Diagramm des Alterungsmodells (#RRGGBB)");
    return *variable;
}

void registriere_alterung_einstellungen()
{
    // The returned references are dropped on purpose: the call itself creates the setting if no
    // earlier caller has done so.
    gib_sv_privat_alterungsmodelle_importverzeichnis();
    gib_sv_privat_alterungsmodelle_farbe_rate();
    gib_sv_privat_alterungsmodelle_farbe_unten();
    gib_sv_privat_alterungsmodelle_farbe_oben();
}
