// The BNetzA additional-data file: a small XML file (root "VDN-Daten") with
// the free texts of an operator's supply-interruption report that the fault
// data do not hold. The user's own file is named by "/Privat/BNADatei"; the
// BNetzA transfer keeps one file per report year, operator number and
// network area in its output folder.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <optional>

// The contents of one additional-data file.
struct CBNAZusatzSatz {
    CQString Betriebsnummer;
    CQString Kontrollnummer;
    CQString Kommentar;
    // Appended to Kommentar on writing; never read from a file.
    CQString Zusatzkommentar;
    CQString Massnahmen;
    // Minutes per connected final consumer.
    double Nichtverfuegbarkeit = 0.0;
};

class CBNAZusatzdaten : public CObjekt {
public:
    ORV_KLASSE

    CBNAZusatzdaten();
    ~CBNAZusatzdaten() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // The name held by "/Privat/BNADatei", completed with ".xml" (and the
    // setting with it); with markiere_fehlende a missing file is marked
    // " -- Die Datei existiert nicht !" in the result only.
    CQString gib_BNADatei(bool markiere_fehlende) const;
    void setze_BNADatei(const CQString& datei) const;

    // The file's record; an empty record (and an error line in the log)
    // when it cannot be opened.
    CBNAZusatzSatz lese_BNADatei(const CQString& datei) const;
    // The same; fehler receives why the file is no complete additional-data
    // file (cannot be opened, not XML, another root, elements missing),
    // else it is emptied. The record holds what could be read all the same.
    CBNAZusatzSatz lese_BNADatei(const CQString& datei, CQString& fehler) const;
    // Replaces the file as a whole; false (and an error line in the log)
    // when it cannot be written, the old file then stays as it was.
    bool schreibe_BNADatei(const CQString& datei, const CBNAZusatzSatz& satz) const;

    // True when writing may replace the file: it does not exist, or it is
    // XML with the root "VDN-Daten". Otherwise fehler says why not.
    static bool darf_ersetzen(const CQString& datei, CQString& fehler);

    // The file of a report year, operator number and network area in the
    // folder: "<jahr>_<betriebsnummer>_<netzbereich>_zusatz.xml". Each part
    // must be non-empty and consist of letters, digits, "_" and "-" only;
    // false with the reason in fehler otherwise.
    static bool bilde_BNA_Zusatzdatei(const CQString& ordner, const CQString& jahr,
                                      const CQString& betriebsnummer, const CQString& netzbereich,
                                      CQString& datei, CQString& fehler);

    // The unavailability as the file holds it: 'g' with 6 significant
    // digits, without exponent (then 'f' without decimals), "." as point.
    static CQString formatiere_nichtverfuegbarkeit(double wert);
    // C number format first, then the German one; 0 when neither reads.
    static double lies_nichtverfuegbarkeit(const QString& text);

    // Longest comment and measures allowed ("BNetzA/Zevav/BNetzA_VSU_1_9_max",
    // "BNetzA/Zevav/BNetzA_VSU_1_11_1_max"); none when the key is absent or
    // empty.
    static std::optional<int> gib_max_kommentar();
    static std::optional<int> gib_max_massnahmen();
};
