/*
 * Writes control variables to a text file of sections and value lines and reads such a file back.
 * The export walks the list of variables, filters it, and turns each value into escaped text; the
 * import undoes these steps line by line, sets known variables, and creates others from a template
 * named in the line. Both directions share the escaping, the decimals set for doubles and the
 * registered password form, so a change to one side needs its counterpart on the other. The
 * password form has to be registered before the first export or import that meets a password.
 */
#include "foundation/steuer/steuerdatei.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/core/cstring.h"
#include "foundation/core/io/cinstream.h"
#include "foundation/core/io/coutstream.h"
#include "foundation/core/io/importfilter.h"
#include "foundation/core/variables/cvariablebeschr.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/csteuerplausi.h"
#include "foundation/steuer/cvariablebasistemplate.h"
#include "foundation/steuer/meldung.h"

#include <cctype>
#include <charconv>

namespace {

CString text_basis(const char* text)
{
    return uebersetze(CString(text), CVariableBasis::klassen_id());
}

[[noreturn]] void wirf(EFehlerTyp typ, const char* methode, const CString& text)
{
    throw CFehler(typ, funktion_klasse(), methode, text.als_std_string());
}

// Control files travel between installations: CR LF, as the reader expects
// (it also takes lines ended by LF alone).
const char* const ZEILENENDE = "\r\n";

CKennwortDateiform*& kennwort_dateiform()
{
    static CKennwortDateiform* form = nullptr;
    return form;
}

// Both directions use the same decimals for the text form of doubles.
void setze_double_nachkommastellen()
{
    // The descriptor keeps this value after the export or import has ended; nothing here puts the
    // old one back.
    gib_standard_beschreiber<double>()->fnachkomma_kurz = 5;
}

const CQStringSteuer* als_kennwort(const CVariableBasis* variable)
{
    // dynamic_cast gives null both for a null pointer and for a variable of another type, so
    // callers need only the one test.
    const auto* q = dynamic_cast<const CQStringSteuer*>(variable);
    return q && q->ist_kennwort() ? q : nullptr;
}

// "!" would start a comment: written as "\!".
std::string maskiere(const std::string& text)
{
    std::string ziel;
    ziel.reserve(text.size());
    // A backslash itself is not doubled. The value "\!" is written as "\\!" and still reads back
    // as "\!", because demaskiere drops only the backslash directly before the "!".
    for (char c : text) {
        if (c == '!') ziel += '\\';
        ziel += c;
    }
    return ziel;
}

// "\!" back to "!".
std::string demaskiere(const std::string& text)
{
    std::string ziel;
    ziel.reserve(text.size());
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '!') continue;
        ziel += text[i];
    }
    return ziel;
}

std::string trimme_blanks(const std::string& text)
{
    const auto anfang = text.find_first_not_of(' ');
    // A text of blanks alone has no first character to cut from and becomes empty. Tabs are not
    // blanks here and stay.
    if (anfang == std::string::npos) return std::string();
    const auto ende = text.find_last_not_of(' ');
    return text.substr(anfang, ende - anfang + 1);
}

std::string klein(std::string text)
{
    // The cast to unsigned char is required: tolower is undefined for the negative values that
    // bytes of UTF-8 umlauts have where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Characters of a UTF-8 text.
std::string::size_type zeichenzahl(const std::string& text)
{
    std::string::size_type n = 0;
    for (unsigned char c : text) {
        // Continuation bytes have the form 10xxxxxx and are not counted, so "Größe" with its 7
        // bytes gives 5.
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}

// The shortest text that reads back to the same double (C library form).
std::string kuerzester_text(double wert)
{
    // The longest shortest form of a double has 24 characters, such as "-1.7976931348623157e+308",
    // so the buffer suffices and the error code needs no test. to_chars writes no terminator,
    // hence the end pointer. The decimal point is "." in every locale.
    char puffer[32];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, wert);
    return std::string(puffer, ergebnis.ptr);
}

// The value text of a line; false: the line is not written.
bool wert_text(const CVariableBasis& variable, std::string& text)
{
    // An empty password is written as an empty value. Any other goes out only in the form's text;
    // without a form, or when the form declines, the plain value is cleared from text and the line
    // is dropped.
    if (als_kennwort(&variable)) {
        variable.gib_wert_str(text);
        if (text.empty()) return true;
        const CKennwortDateiform* form = gib_kennwort_dateiform();
        std::string gespeichert;
        if (!form || !form->gib_dateitext(text, gespeichert)) {
            text.clear();
            return false;
        }
        text = gespeichert;
        return true;
    }
    if (const auto* d = dynamic_cast<const CVariableBasisTemplate<double>*>(&variable)) {
        const double wert = d->gib_wert();
        // The marker for "no value" and an empty variable must not appear as a number; both go on
        // to the variable's own text form below.
        if (wert != CVariableBasisTemplate<double>::gib_wertleer() && !variable.ist_leer(false, false)) {
            text = kuerzester_text(wert);
            return true;
        }
    }
    variable.gib_wert_str(text);
    return true;
}

void setze_aus_text(CVariableBasis& variable, const std::string& text)
{
    // An empty text bypasses the form, matching wert_text, which writes an empty password without
    // asking the form.
    if (als_kennwort(&variable) && !text.empty()) {
        if (const CKennwortDateiform* form = gib_kennwort_dateiform()) {
            variable.setze_wert_str(form->gib_wert(text), false);
            return;
        }
    }
    variable.setze_wert_str(text, false);
}

}  // namespace

CKennwortDateiform::~CKennwortDateiform() = default;

void setze_kennwort_dateiform(CKennwortDateiform* form)
{
    // Only the pointer is kept, so the object must outlive every later export and import until
    // another call replaces it.
    kennwort_dateiform() = form;
}

CKennwortDateiform* gib_kennwort_dateiform()
{
    return kennwort_dateiform();
}

void exportiere_steuervariablen(const std::string& dateiname, const bool& alle,
                                const std::string& sektionsfilter, const int& modus)
{
    // Tested before the stream is opened, because opening replaces an existing file and would
    // leave it empty.
    if (CVariableBasis::gib_steuervariablen().empty()) return;
    COutStreamF datei(dateiname, false);
    if (!datei.ist_offen()) {
        wirf(E_FATALER_FEHLER, "exportiere_steuervariablen",
             text_basis("Kann Datei '%1' nicht zum Schreiben öffnen!").arg(CString(dateiname)));
    }
    exportiere_steuervariablen(datei, alle, sektionsfilter, modus);
}

namespace {

// ohne_pfad: a key without section is written without a section line
// instead of ending the export.
void exportiere(COutStreamF& datei, const bool& alle, const std::string& sektionsfilter,
                const int& modus, const std::vector<std::string>& ohne_praefixe, bool ohne_pfad)
{
    setze_double_nachkommastellen();
    if (!datei.ist_offen()) {
        wirf(E_FATALER_FEHLER, "exportiere_steuervariablen",
             text_basis("Kann Datei nicht zum Schreiben von Steuerdaten öffnen!"));
    }
    const std::string filter = klein(sektionsfilter);
    std::string letzte_sektion;
    // Holds the filter's answer for the section in letzte_sektion; it is worked out again only
    // when the section changes.
    bool schreiben = true;
    for (const auto& eintrag : CVariableBasis::gib_steuervariablen()) {
        const CVariableBasis& variable = *eintrag.second;
        if (!variable_passt(variable, modus)) continue;
        const std::string& schluessel = eintrag.first;
        bool auslassen = false;
        for (const std::string& praefix : ohne_praefixe) {
            if (schluessel.compare(0, praefix.size(), praefix) == 0) auslassen = true;
        }
        if (auslassen) continue;
        const std::string sektion = CVariableBasis::gib_sektion(schluessel);
        // This comes before the test for default values, so in the strict form a key without
        // section ends the export even when its value would not have been written.
        if (sektion.empty() && !ohne_pfad) {
            wirf(E_EINGABEFEHLER, "exportiere_steuervariablen",
                 text_basis("Steuervariable %1 enthaelt keinen Pfad").arg(CString(schluessel)));
        }
        // Tested before the section line is due, so a section whose variables all hold their
        // defaults gets no heading.
        if (!alle && !variable.ungleich_defaultwert()) continue;
        if (sektion != letzte_sektion) {
            if (!filter.empty()) {
                // Compares the beginning only, in lower case: the filter "/all" selects
                // "/Allgemein". The length test keeps a section shorter than the filter from
                // matching.
                schreiben = sektion.size() >= filter.size() &&
                            klein(sektion.substr(0, filter.size())) == filter;
            }
            letzte_sektion = sektion;
            if (schreiben && !sektion.empty()) {
                // The heading goes without the leading "/", which the import puts back when it
                // builds the key.
                const std::string ohne_strich = sektion[0] == '/' ? sektion.substr(1) : sektion;
                datei << "[" + ohne_strich + "]" + ZEILENENDE;
            }
        }
        if (!schreiben) continue;

        std::string wert;
        if (!wert_text(variable, wert)) continue;
        std::string name = CVariableBasis::gib_variablenname(schluessel);
        // The mark tells the import which template can create the variable when it does not exist
        // yet: "Anzahl" from the template "int" becomes "(int)Anzahl".
        if (const CVariableBasis* vorlage = variable.gib_vorlage()) {
            name = "(" + vorlage->gib_schluessel() + ")" + name;
        }
        name = maskiere(name);
        const auto laenge = zeichenzahl(name);
        // Pads by characters, not bytes, so that the "=" signs line up even after umlauts.
        // "limit_xml_tiefe" has 15 characters and gets 15 blanks; a name of 30 or more gets none.
        // The import trims them off.
        if (laenge < 30) name.append(30 - laenge, ' ');
        datei << name + " = " + maskiere(wert) + ZEILENENDE;
    }
}

}  // namespace

void exportiere_steuervariablen(COutStreamF& datei, const bool& alle,
                                const std::string& sektionsfilter, const int& modus)
{
    exportiere(datei, alle, sektionsfilter, modus, std::vector<std::string>(), false);
}

void exportiere_steuervariablen(COutStreamF& datei, const bool& alle,
                                const std::string& sektionsfilter, const int& modus,
                                const std::vector<std::string>& ohne_praefixe)
{
    exportiere(datei, alle, sektionsfilter, modus, ohne_praefixe, true);
}

int importiere_steuervariablen(const std::string& dateiname, const int& modus)
{
    CInStreamF datei(dateiname, false);
    if (!datei.ist_offen()) {
        wirf(E_FATALER_FEHLER, "importiere_steuervariablen",
             text_basis("Kann Steuerdatei %1 nicht zum Lesen oeffnen").arg(CString(dateiname)));
    }
    return importiere_steuervariablen(datei, modus);
}

int importiere_steuervariablen(CInStreamF& datei, const int& modus)
{
    setze_double_nachkommastellen();
    std::string sektion;
    bool hat_sektion = false;
    int zeilennummer = 0;
    std::string zeile;
    while (!datei.ist_dateiende()) {
        datei.lese_zeile(zeile);
        ++zeilennummer;
        // Goes first, since a leftover CR would hide both an empty line and the closing "]" of a
        // section line.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.empty() || zeile[0] == '!' || zeile[0] == '#') continue;
        // The "]" must be the last character, as comments are removed only further down. "[]" is
        // too short for a section and is treated as a value line.
        if (zeile.size() > 2 && zeile.front() == '[' && zeile.back() == ']') {
            sektion = zeile.substr(1, zeile.size() - 2);
            hat_sektion = true;
            continue;
        }
        if (!hat_sektion) {
            wirf(E_EINGABEFEHLER, "importiere_steuervariablen",
                 text_basis("Es wurde keine Sektion angegeben"));
        }
        // Has to run before demaskiere: once "\!" has become "!", it could no longer be told from
        // the start of a comment.
        entferne_kommentar(zeile);
        // The first "=" separates, so a value may contain more of them: "a = b=c" gives the name
        // "a" and the value "b=c".
        const auto gleich = zeile.find('=');
        if (gleich == std::string::npos) {
            CString meldung = text_basis("Kein '=' in Zeile %1 gefunden: '%2'");
            meldung.arg(zeilennummer);
            meldung.arg(CString(zeile));
            wirf(E_EINGABEFEHLER, "importiere_steuervariablen", meldung);
        }
        const std::string name = demaskiere(trimme_blanks(zeile.substr(0, gleich)));
        std::string wert = zeile.substr(gleich + 1);
        while (!wert.empty() && (wert.back() == ' ' || wert.back() == '\r')) wert.pop_back();
        wert = demaskiere(trimme_blanks(wert));

        // "[Allgemein]" and "limit_xml_tiefe" give "/Allgemein/limit_xml_tiefe", the form of key
        // under which variables are registered.
        const std::string schluessel = "/" + sektion + "/" + name;
        if (CVariableBasis* variable = CVariableBasis::gib_steuervariable(schluessel)) {
            if (!variable_passt(*variable, modus)) continue;
            try {
                setze_aus_text(*variable, wert);
            } catch (CFehlerBasis& fehler) {
                // A rejected value is reported and the next line follows. A missing section or
                // "=", by contrast, ends the import: earlier lines stay applied and the
                // plausibility run does not take place.
                fehler.melde(true);
            }
            continue;
        }

        int art = 0;
        // No variable exists yet that could be asked, so the selection by modus goes by the key
        // alone.
        if (!schluessel_passt(schluessel, modus, &art)) continue;
        bool erzeugt = false;
        for (const auto& vorlage_eintrag : CVariableBasis::gib_vorlagen()) {
            const CVariableBasis& vorlage = *vorlage_eintrag.second;
            const std::string marke = "(" + vorlage.gib_schluessel() + ")";
            // The name must be longer than the mark, so a bare "(int)" without a name matches no
            // template.
            if (marke.size() >= name.size() || name.compare(0, marke.size(), marke) != 0) continue;
            const std::string neuer_schluessel = "/" + sektion + "/" + name.substr(marke.size());
            // The first lookup still had the mark in the key. "(int)Anzahl" under "[Privat]" now
            // leads to "/Privat/Anzahl", which an earlier import may have created; then only its
            // value is set.
            if (CVariableBasis* da = CVariableBasis::gib_steuervariable(neuer_schluessel)) {
                setze_aus_text(*da, wert);
            } else {
                vorlage.erzeuge_aus_vorlage(neuer_schluessel, wert, std::string(), std::string(), &art);
            }
            erzeugt = true;
            break;
        }
        if (!erzeugt) {
            protokolliere_kernmeldung(
                E_INFO, funktion_klasse(), "importiere_steuervariablen",
                text_basis("Steuervariable '%1' nicht in Liste der Steuervariablen und keine "
                           "Vorlageninformationen; automatische Erzeugung nicht möglich")
                    .arg(CString(schluessel))
                    .als_std_string());
        }
    }
    // Runs after the last line, so that the checkers see the values together and not a half-read
    // state.
    fuehre_plausibilitaetslauf_aus();
    return 0;
}
