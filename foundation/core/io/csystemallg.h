// Operating-system helpers: environment, waiting, running programs, the
// working directory, directories and files, file times, path parts, name
// patterns, the write-permission test, memory, and the searches of a file
// by a date or a version in its name. All operations are static.
#pragma once

#include "foundation/steuer/cobjekt.h"

#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

class CSystemAllg : public CObjekt {
public:
    ORV_KLASSE

    CSystemAllg() = delete;

    void ausgabe(std::ostream& os) const override;

    // Environment, waiting and processes.
    static std::string gib_umgebungsvariable(const std::string& name);
    // Both texts trimmed (leading blanks, trailing blanks and CRs).
    static bool setze_umgebungsvariable(const std::string& name, const std::string& wert);
    static void schlafe(int millisekunden);
    static void warte(double sekunden);
    // Runs programm with the argument vector (no shell) and waits for its
    // end; true for exit status 0 or 48. An argument holding a double quote
    // runs nothing and gives false.
    static bool fuehre_aus(const std::string& programm,
                           const std::vector<std::string>& argumente);
    // Available physical memory in MiB; the total in gesamt.
    static double gib_speicher(double& gesamt);
    // Not available: raise a fatal error.
    static void gib_freien_plattenplatz(const std::string& pfad);
    static void gib_freien_plattenplatz(int laufwerk);

    // Directories.
    static std::string gib_arbeitsverzeichnis();
    static bool wechsle_verzeichnis(const std::string& pfad);
    // The one directory (not its parents); true when created or present.
    static bool erzeuge_verzeichnis(const std::string& pfad);
    static std::string gib_absoluten_pfad(const std::string& verzeichnis);
    // A directory with all its contents, or a single file; true when
    // everything is gone (also when nothing was there). Links are removed,
    // never followed.
    static bool loesche_verzeichnis(const std::string& pfad);
    // Adds the names of the entries of ordner that match the wildcard muster
    // ("*" any sequence, "?" one character; letter case ignored), with their
    // real names, without "." and "..".
    static void lese_verzeichnis(std::set<std::string>& menge, const std::string& ordner,
                                 const std::string& muster);

    // Files.
    static bool existiert(const std::string& pfad);
    static bool loesche_datei(const std::string& pfad);
    static bool kopiere_datei(const std::string& quelle, const std::string& ziel);
    // Renames or moves; an existing ziel is replaced only with ueberschreiben
    // and is kept when the move fails.
    static bool verschiebe_datei(const std::string& quelle, const std::string& ziel,
                                 bool ueberschreiben);
    // "dd.mm.yyyy hh:mm:ss" local time; "" when the file cannot be examined.
    static std::string gib_aenderungszeit(const std::string& pfad);
    // Seconds since 1970 (UTC); 0 when the file cannot be examined.
    static uint32_t gib_aenderungszeit_sekunden(const std::string& pfad);
    // Creates and removes a uniquely named temporary file in verzeichnis.
    static bool hat_schreibrecht(const std::string& verzeichnis);

    // Names and patterns.
    static std::string gib_letzten_bestandteil(const std::string& pfad);
    static std::string gib_dateiname(const std::string& pfad);
    static std::string gib_verzeichnisname(const std::string& pfad);
    // Every character but digits, ASCII letters and "_" becomes "_".
    static void ersetze_sonderzeichen(std::string& text, bool leerzeichen_behalten);
    // Patterns separated by ";", "*" any sequence, letter case ignored.
    static bool passt_zu_muster(const std::string& pfad, const std::string& muster);
    static void filtere_nach_muster(const std::vector<std::string>& liste,
                                    std::vector<std::string>& ergebnis,
                                    const std::string& muster);

    // The file with the latest date part not later than datum; ordner + "/"
    // + name, or "?" + reason.
    static std::string datei_nach_datum(std::string ordner, std::string datum,
                                        std::string zusatz, std::string anfang,
                                        std::string mitte, std::string endung,
                                        bool mit_zusatz, bool pruefe_stempel);
    // The file with the greatest version text; ordner + "/" + name, "!" +
    // name of the "x" version, or "?" + reason.
    static std::string datei_nach_version(std::string ordner, std::string anfang,
                                          std::string endung, int versionslaenge,
                                          bool x_zurueckstellen);
};
