// Import of fault exchange XML files: one file, or a large file cut into
// part files next to it, prepared as a DOM text (customer version 17 with
// its element mapping) and handed to the electricity XML reader; the FNN
// format test.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>
#include <memory>
#include <vector>

class CCBaseLog;
class CQLogBase;
class CStoerung;
class QXmlInputSource;

// The six counters of the reader, in this order.
struct SStoerungImport {
    int gelesen = 0;
    int uebersprungen = 0;
    int zusammengefuehrt = 0;
    int neu_nummeriert = 0;
    int pruefung_ok = 0;
    int pruefung_fehler = 0;
    SStoerungImport& operator+=(const SStoerungImport& x);
    bool operator==(const SStoerungImport& x) const;
};

// What the reader is given: the prepared input (null: it reads the file
// itself), the file, the log target, the dialog, the running offset of
// faults handled and the three import options.
struct SStoerungXmlLeseauftrag {
    QXmlInputSource* quelle = nullptr;
    CQString datei;
    CQLogBase* log = nullptr;
    CCBaseLog* dialog = nullptr;
    int versatz = 0;
    bool option1 = false;
    bool option2 = false;
    bool option3 = false;
};
struct SStoerungXmlLesung {
    SStoerungImport zaehler;
    // The fault still being read when the input ended, or null; besitz
    // keeps it alive when the reader gave it up.
    CStoerung* unvollstaendig = nullptr;
    std::shared_ptr<CStoerung> besitz;
};
// The electricity XML reader (CXmlParser) over the prepared input or the
// file.
SStoerungXmlLesung lies_stoerungen_xml(const SStoerungXmlLeseauftrag& auftrag);
// A replacement of that reader; an empty one restores it.
using FStoerungXmlLeser = std::function<SStoerungXmlLesung(const SStoerungXmlLeseauftrag&)>;
void setze_stoerung_xml_leser(FStoerungXmlLeser leser);
// True while a service is registered.
bool ist_stoerung_xml_leser_gesetzt();

struct SStoerungTeilung {
    unsigned limit = 0;
    int anzahl = 0;
    std::vector<CQString> dateien;
};

// Split by the limit when the file holds more faults, import the parts (or
// the file) and delete the parts. Six zeros when cancelled.
SStoerungImport importiere_xml(const CQString& datei, CQLogBase* log, CCBaseLog* dialog, unsigned limit);
SStoerungImport importiere1_xml(const CQString& datei, CQLogBase* log, CCBaseLog* dialog, int versatz);
SStoerungImport importiere_eine_stoerung_xml(const CQString& datei);
bool ist_fnn_datei(const CQString& datei);
// Counts the lines with "<Stoerung>"; stops once the count exceeds a
// non-zero cap.
int zaehle_stoerungen(const CQString& datei, int kappe);
// The part files "<datei><n>" (n from 1) in the file's folder. Lines longer
// than the line limit, or a head of more than the head limit's lines, leave
// the file unsplit. A cancelled split removes its part files and gives none.
std::vector<CQString> schreibe_teildateien(const CQString& datei, unsigned limit, CCBaseLog* dialog);
SStoerungTeilung teile_stoerungsdatei(const CQString& datei, CCBaseLog* dialog, unsigned limit);

// Bounds of the line splitter.
constexpr int MAX_TEILUNG_ZEILENLAENGE = 1 << 20;
constexpr int MAX_TEILUNG_KOPFZEILEN = 1000;
