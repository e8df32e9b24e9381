/*
 * Checks that registering the foundation's settings fills the program-wide list with exactly the
 * expected control variables, and that the class records carry their names. The catalogue below is
 * the reference; vergleiche_katalog holds it against the list and gathers the differences as text.
 * Because the list is shared by the whole program, the check runs in a child process, which adds
 * tests for object identity, descriptors and templates and reports through its exit code. A change
 * to a registered setting has to be made in the catalogue as well.
 */
#include "foundation/steuer/registrierung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/cstring.h"
#include "foundation/core/ci18n.h"
#include "foundation/core/hex.h"
#include "foundation/core/html/cbaum.h"
#include "foundation/core/html/chtml.h"
#include "foundation/core/io/ciozeile.h"
#include "foundation/core/io/ciozeileexcel.h"
#include "foundation/core/io/costream.h"
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/core/io/csystemallg.h"
#include "foundation/core/math/statistik.h"
#include "foundation/core/math/zufall.h"
#include "foundation/core/time/ckalender.h"
#include "foundation/core/time/czeit.h"
#include "foundation/core/variables/cvariablebeschr.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqhtml.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/csprache.h"
#include "foundation/steuer/csteuerplausi.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/meldung.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

namespace {

// One expected setting. The default is held as text whatever its type, for instance "2097152" for
// a number and "1" for yes, so that one comparison serves all types.
struct SEintrag {
    const char* schluessel;
    int typ;  // value-type code of the descriptor
    const char* defaultwert;
    EScope scope;
    const char* hilfetext;
};

// The foundation's catalogue. The internal decimal separator is read and
// written by the desktop program too, so it keeps the shared scope.
const SEintrag katalog[] = {
    {"/Allgemein/Dezimaltrennzeichen", 4, ".", CLIENT_AND_SERVER,
     "internes Dezimaltrennzeichen - wird bei Export- und Import umgesetzt"},
    {"/Allgemein/Debug Ausgabe", 5, "0", CLIENT_AND_SERVER,
     "Ja - zusätzliche Ausgaben, welche bei der Analyse von Programmfehlern nützlich sind"},
    {"/Allgemein/Debug Ausgabe in fehler.txt", 5, "1", CLIENT_AND_SERVER,
     "Ja - Fehler beim Programmablauf werden in der Datei fehler.txt im Anwenderverzeichnis "
     "protokolliert"},
    {"/Allgemein/Unterdruecke Infos", 5, "0", CLIENT_AND_SERVER,
     "Ja - alle Meldungen werden unterdrückt"},
    {"/Allgemein/Unterdruecke Warnungen", 5, "0", CLIENT_AND_SERVER,
     "Ja - alle Warnungen werden unterdrückt"},
    {"/Allgemein/ASCII-Ausgabe", 5, "0", CLIENT_AND_SERVER, "intern"},
    {"/Allgemein/Fehler bei Syntaxverletzung", 5, "1", CLIENT_AND_SERVER,
     "unter MOSVALDT vermutlich ohne Bedeutung"},
    {"/Allgemein/limit_virtualmem_kb", 2, "2097152", CLIENT_AND_SERVER, ""},
    {"/Allgemein/limit_xml_tiefe", 2, "256", LOCAL_ONLY,
     "Größte Verschachtelungstiefe der Elemente einer eingelesenen XML-Datei"},
    {"/Allgemein/limit_excel_entpackt_kb", 2, "262144", LOCAL_ONLY,
     "Größte entpackte Datenmenge (KB) einer eingelesenen Excel-Mappe"},
    {"/Allgemein/limit_excel_zellen", 2, "2000000", LOCAL_ONLY,
     "Größte Zahl der Zellen einer eingelesenen Excel-Mappe"},
    {"/Html/Vorlagedatei", 4, "htmldata.html", CLIENT_AND_SERVER, ""},
    {"/Html/Pfad Grafiken", 4, "", CLIENT_AND_SERVER, ""},
    {"/Html/URL Grafiken", 4, "", CLIENT_AND_SERVER, ""},
    {"/Internationalisierung/Verzeichnis", 4, "", CLIENT_AND_SERVER, ""},
    {"/Privat/surfPane", 4, "", CLIENT_AND_SERVER, ""},
};

// Gives null when the variable holds another value type, which lets callers find the type by
// trying one after the other.
template <class T>
const CVariableSteuer<T>* als(const CVariableBasis* v)
{
    return dynamic_cast<const CVariableSteuer<T>*>(v);
}

// Default as text: yes/no as "1"/"0"; null when the class does not fit.
bool defaulttext(const CVariableBasis* v, std::string& ziel)
{
    // Tries the three value types used in the catalogue. The default comes as a pointer and is
    // turned into the catalogue's notation: E_JA becomes "1", a number its decimal digits.
    if (const auto* b = als<EBool>(v)) {
        ziel = *b->gib_defaultwert() == E_JA ? "1" : "0";
    } else if (const auto* u = als<unsigned int>(v)) {
        ziel = std::to_string(*u->gib_defaultwert());
    } else if (const auto* s = als<std::string>(v)) {
        ziel = *s->gib_defaultwert();
    } else {
        // Another value type leaves the target untouched, and the caller reports the class instead
        // of comparing a default.
        return false;
    }
    return true;
}

// Goes on after a difference instead of stopping, so one run shows them all. An empty result means
// that list and catalogue agree.
std::string vergleiche_katalog()
{
    std::ostringstream fehler;
    const CSteuervariablenListe& liste = CVariableBasis::gib_steuervariablen();
    std::set<std::string> erwartet;
    for (const SEintrag& e : katalog) {
        erwartet.insert(e.schluessel);
        const auto it = liste.find(e.schluessel);
        if (it == liste.end()) {
            fehler << e.schluessel << ": fehlt\n";
            // Without an entry there is no variable to examine, so the remaining checks of this
            // key are skipped.
            continue;
        }
        const CVariableBasis* v = it->second;
        std::string text;
        if (v->gib_typ() != e.typ) fehler << e.schluessel << ": Typ " << v->gib_typ() << "\n";
        if (!defaulttext(v, text))
            fehler << e.schluessel << ": unerwartete Klasse\n";
        else if (text != e.defaultwert)
            fehler << e.schluessel << ": Default \"" << text << "\"\n";
        if (v->gib_scope() != e.scope) fehler << e.schluessel << ": Scope " << v->gib_scope() << "\n";
        // The variable's own key is compared besides the key it is listed under, as the two are
        // stored separately.
        if (v->gib_schluessel() != e.schluessel)
            fehler << e.schluessel << ": Schluessel \"" << v->gib_schluessel() << "\"\n";
        if (v->gib_hilfetext().als_std_string() != e.hilfetext)
            fehler << e.schluessel << ": Hilfetext \"" << v->gib_hilfetext().als_std_string() << "\"\n";
        // Registering may set a default but no value. The variable is reported when both queries
        // say that it holds one.
        if (v->hat_keinen_wert() == false && !v->ist_leer(true))
            fehler << e.schluessel << ": hat schon einen Wert\n";
        const auto* ohne_kennwort = dynamic_cast<const CQStringSteuer*>(v);
        // "/Privat/surfPane" is the one entry that has to be a CQStringSteuer. A difference in
        // either direction is reported: another class there, or this class at any other key.
        const bool soll_qstring = std::string(e.schluessel) == "/Privat/surfPane";
        if ((ohne_kennwort != nullptr) != soll_qstring)
            fehler << e.schluessel << ": Klasse CQStringSteuer " << (ohne_kennwort != nullptr) << "\n";
        // Even this setting must not be marked as a password.
        if (ohne_kennwort && ohne_kennwort->ist_kennwort()) fehler << e.schluessel << ": Kennwort\n";
        // The question is put to the typed class, so it is asked once per value type; the types
        // that do not fit give null and are passed over.
        if (const auto* s = als<std::string>(v); s && !s->ist_aenderbar())
            fehler << e.schluessel << ": nicht aenderbar\n";
        if (const auto* b = als<EBool>(v); b && !b->ist_aenderbar())
            fehler << e.schluessel << ": nicht aenderbar\n";
        if (const auto* u = als<unsigned int>(v); u && !u->ist_aenderbar())
            fehler << e.schluessel << ": nicht aenderbar\n";
    }
    // The whole list: nothing else is registered in a fresh program.
    for (const auto& paar : liste)
        if (erwartet.count(paar.first) == 0) fehler << paar.first << ": nicht im Katalog\n";
    // The element count is worked out from the array, so a new catalogue line needs no number
    // adjusted here.
    if (liste.size() != sizeof(katalog) / sizeof(katalog[0]))
        fehler << "Anzahl " << liste.size() << "\n";
    return fehler.str();
}

// Runs in a process of its own: the list of control variables is program-wide
// and other tests register keys of the catalogue themselves.
void pruefe_in_frischem_programm()
{
    // Called twice on purpose: keys, count and templates are checked after the second call, which
    // must have changed nothing.
    registriere_foundation_einstellungen();
    registriere_foundation_einstellungen();  // a second call registers nothing
    std::string fehler = vergleiche_katalog();
    // Compares addresses, not contents. If the access function had an object of its own, a value
    // set in the list would not be seen by the code that uses the function.
    if (&gib_sv_surfpane() != CVariableBasis::gib_steuervariable("/Privat/surfPane"))
        fehler += "surfPane: anderes Objekt\n";
    if (&gib_sv_limit_virtualmem_kb() !=
        CVariableBasis::gib_steuervariable("/Allgemein/limit_virtualmem_kb"))
        fehler += "limit_virtualmem_kb: anderes Objekt\n";
    // Every variable refers to its type's shared descriptor.
    for (const SEintrag& e : katalog) {
        const CVariableBasis* v = CVariableBasis::gib_steuervariable(e.schluessel);
        // A missing key has already been reported by vergleiche_katalog, so it is not reported a
        // second time.
        if (v == nullptr) continue;
        const CVariableBeschr* soll = nullptr;
        // Translates the type code into the shared descriptor: 2 for unsigned int, 4 for
        // std::string, 5 for EBool. Another code would leave the expectation at null and so show
        // up as a difference.
        switch (e.typ) {
        case 2: soll = gib_standard_beschreiber<unsigned int>(); break;
        case 4: soll = gib_standard_beschreiber<std::string>(); break;
        case 5: soll = gib_standard_beschreiber<EBool>(); break;
        }
        // The pointer itself must match; an equal but separate descriptor would not do.
        if (v->gib_beschreibung() != soll) fehler += std::string(e.schluessel) + ": Beschreiber\n";
    }
    // The templates are entered under their codes, not as keys.
    const char* const vorlagen[] = {"double", "int", "unsigned", "string", "bool"};
    const CVorlagenListe& liste = CVariableBasis::gib_vorlagen();
    if (liste.size() != 5) fehler += "Vorlagen: " + std::to_string(liste.size()) + "\n";
    // The code doubles as the index into the names above, so code 0 must lead to "double" and code
    // 3 to "string". Their order is therefore part of the check.
    for (uint32_t code = 0; code < 5; ++code) {
        const auto it = liste.find(code);
        if (it == liste.end()) {
            fehler += "Vorlage " + std::to_string(code) + " fehlt\n";
            continue;
        }
        if (it->second->gib_schluessel() != vorlagen[code])
            fehler += "Vorlage " + std::to_string(code) + ": " + it->second->gib_schluessel() + "\n";
        if (it->second->gib_hilfetext().als_std_string() != "Vorlage")
            fehler += "Vorlage " + std::to_string(code) + ": Hilfetext\n";
        // A template name found among the control variables would mean that it had been registered
        // as a setting too.
        if (CVariableBasis::gib_steuervariable(vorlagen[code]))
            fehler += std::string(vorlagen[code]) + ": als Schluessel\n";
    }
    std::fputs(fehler.c_str(), stderr);
    // Written out by hand, because _Exit does not promise to flush the streams.
    std::fflush(stderr);
    // Ends the child at once, without static destructors or exit handlers, so nothing that runs at
    // program end can change the code. It is 0 exactly when no difference was gathered.
    std::_Exit(fehler.empty() ? 0 : 1);
}

}  // namespace

TEST(RegistrierungFoundation, KatalogVollstaendigUndKorrekt)
{
    // "threadsafe" starts the test program anew, so the child's list holds
    // only what a fresh program registers.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit code decides; the empty pattern accepts whatever the child wrote to stderr.
    EXPECT_EXIT(pruefe_in_frischem_programm(), ::testing::ExitedWithCode(0), "");
}

TEST(RegistrierungFoundation, KlassenrecordsTragenIhreNamen)
{
    // Pairs each record with the name it must report. Records of class templates such as
    // CVariableSteuer come from a free function, and two of the names are descriptions for
    // messages without a class.
    const struct {
        KlassenId id;
        const char* name;
    } records[] = {
        {CQString::klassen_id(), "CQString"},
        {CQCat::klassen_id(), "CQCat"},
        {CSprache::klassen_id(), "CSprache"},
        {CQIOZeileExcel::klassen_id(), "CQIOZeileExcel"},
        {CQHtml::klassen_id(), "CQHtml"},
        {cvariablesteuer_klasse(), "CVariableSteuer"},
        {CHtml::klassen_id(), "CHtml"},
        {CString::klassen_id(), "CString"},
        {kurzausgabe_klasse(), "Dummy: fuer kurze Ausgaben"},
        {funktion_klasse(), "Funktion oder nicht von CObjekt abgeleitete Klasse"},
        {CBasis::klassen_id(), "CBasis"},
        {CVariableBasis::klassen_id(), "CVariableBasis"},
        {CObjekt::klassen_id(), "CObjekt"},
        {cvariablebasistemplate_klasse(), "CVariableBasisTemplate"},
        {CLogBase::klassen_id(), "CLogBase"},
        {CKlasse::klassen_id(), "CKlasse"},
        {CIOZeile::klassen_id(), "CIOZeile"},
        {CFehler::klassen_id(), "CFehler"},
        {CZeit::klassen_id(), "CZeit"},
        {CIOZeileExcel::klassen_id(), "CIOZeileExcel"},
        {CZufall::klassen_id(), "CZufall"},
        {CStatistik<double>::klassen_id(), "CStatistik"},
        {CKrypt::klassen_id(), "CKrypt"},
        {CI18n::klassen_id(), "CI18n"},
        {CVariableBeschr::klassen_id(), "CVariableBeschr"},
        {cvariablebeschrtemplate_klasse(), "CVariableBeschrTemplate"},
        {COStream::klassen_id(), "COStream"},
        {CSteuerPlausi::klassen_id(), "CSteuerPlausi"},
        {CIOElement::klassen_id(), "CIOElement"},
        {CKalender::klassen_id(), "CKalender"},
        {gib_cbaum_record(), "CBaum"},
        {gib_cblatt_record(), "CBlatt"},
        {CSystemAllg::klassen_id(), "CSystemAllg"},
    };
    std::set<KlassenId> verschieden;
    for (const auto& r : records) {
        SCOPED_TRACE(r.name);
        // Stops before the name is asked for, since a null record has none to compare.
        ASSERT_NE(r.id, nullptr);
        EXPECT_EQ(gib_klassenname(r.id), r.name);
        verschieden.insert(r.id);
    }
    // A set keeps equal pointers once, so its size falls short as soon as two classes share a
    // record, which the comparison of names alone need not show as such.
    EXPECT_EQ(verschieden.size(), sizeof(records) / sizeof(records[0]));
}
