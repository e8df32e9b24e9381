/*
 * Builds the foundation's settings and hands them out by reference. Each accessor holds its
 * setting in a function-local static, so the first call constructs it and later calls return the
 * same object, in whatever order the program's units start. The registration function at the end
 * runs once and calls these accessors and one from the core, after the value-type descriptors and
 * the templates. A setting left out there comes into being only when something first asks for it.
 */
#include "foundation/steuer/registrierung.h"

#include "foundation/core/variables/cvariablebeschr.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/kernvariablen.h"

// Each variable is built once and never destroyed, so that code running at
// program end can still read it.

CVariableSteuer<unsigned int>& gib_sv_limit_virtualmem_kb()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Allgemein/limit_virtualmem_kb", 2097152u, "", "");
    return *variable;
}

CVariableSteuer<std::string>& gib_sv_i18n_verzeichnis()
{
    static auto* variable =
        new CVariableSteuer<std::string>("/Internationalisierung/Verzeichnis", "", "", "");
    return *variable;
}

CVariableSteuer<unsigned int>& gib_sv_limit_xml_tiefe()
{
    static auto* variable = new CVariableSteuer<unsigned int>(
        "/Allgemein/limit_xml_tiefe", 256u, LOCAL_ONLY,
        "Größte Verschachtelungstiefe der Elemente einer eingelesenen XML-Datei");
    return *variable;
}

CVariableSteuer<unsigned int>& gib_sv_limit_excel_entpackt_kb()
{
    // 262144 KiB is 256 MiB, counted after unpacking.
    static auto* variable = new CVariableSteuer<unsigned int>(
        "/Allgemein/limit_excel_entpackt_kb", 262144u, LOCAL_ONLY,
        "Größte entpackte Datenmenge (KB) einer eingelesenen Excel-Mappe");
    return *variable;
}

CVariableSteuer<unsigned int>& gib_sv_limit_excel_zellen()
{
    static auto* variable = new CVariableSteuer<unsigned int>(
        "/Allgemein/limit_excel_zellen", 2000000u, LOCAL_ONLY,
        "Größte Zahl der Zellen einer eingelesenen Excel-Mappe");
    return *variable;
}

CQStringSteuer& gib_sv_surfpane()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/surfPane"), "", CQString(""), false);
    return *variable;
}

void registriere_foundation_einstellungen()
{
    // The initialiser of a local static runs once even when several threads arrive together; the
    // others wait for it. If it throws, the next call starts over. Nothing called in here may call
    // this function again, since re-entry during the initialisation is undefined.
    static const bool fertig = [] {
        // The value-type descriptors and the five templates.
        gib_standard_beschreiber<int>();
        gib_standard_beschreiber<unsigned int>();
        gib_standard_beschreiber<float>();
        gib_standard_beschreiber<double>();
        gib_standard_beschreiber<std::string>();
        gib_standard_beschreiber<EBool>();
        erzeuge_steuervorlagen();
        // The core settings; the list of control variables builds them all.
        gib_sv_debug_ausgabe_in_fehlertxt();
        gib_sv_limit_virtualmem_kb();
        gib_sv_i18n_verzeichnis();
        gib_sv_surfpane();
        gib_sv_limit_xml_tiefe();
        gib_sv_limit_excel_entpackt_kb();
        gib_sv_limit_excel_zellen();
        return true;
    }();
    (void)fertig;
}
