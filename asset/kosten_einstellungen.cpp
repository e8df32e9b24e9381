/*
 * Creates the two folder settings of the cost model files on first use and hands out references to
 * them.
 */
#include "asset/kosten_einstellungen.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"

CQStringSteuer& gib_sv_privat_kostenmodelle_importverzeichnis()
{
    // Built once, by the first call, and not deleted, so the reference stays valid until the
    // program ends.
    static auto* variable = new CQStringSteuer(CQString("/Privat/AssetSimulation/Kostenmodelle/Importverzeichnis"), "",
                                               CQString("Verzeichnis der importierten XML-Dateien mit Kostenmodellen"),
                                               false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_kostenmodelle_ausgabeverzeichnis()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/AssetSimulation/Kostenmodelle/Ausgabeverzeichnis"), "",
                                               CQString("Verzeichnis der exportierten XML-Dateien mit Kostenmodellen"),
                                               false);
    return *variable;
}

void registriere_kosten_einstellungen()
{
    // Calling the accessors is enough: the first call constructs the setting.
    gib_sv_privat_kostenmodelle_importverzeichnis();
    gib_sv_privat_kostenmodelle_ausgabeverzeichnis();
}
