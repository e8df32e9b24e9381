// An XML file written with a CXmlSchreiber to a new temporary file beside
// its target (a unique name made by QTemporaryFile) and put in place by
// uebernimm; a file that was not taken over is removed, so a run that fails
// or is cancelled leaves the earlier target untouched.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <memory>

class CQIODatei;
class CXmlSchreiber;

class CXmlZieldatei {
public:
    explicit CXmlZieldatei(const CQString& ziel);
    ~CXmlZieldatei();
    CXmlZieldatei(const CXmlZieldatei&) = delete;
    CXmlZieldatei& operator=(const CXmlZieldatei&) = delete;

    // Declaration "UTF-8", no stylesheet; false when no file can be made.
    bool oeffne(bool mit_attributen);
    // Only after a successful oeffne.
    CXmlSchreiber& xml() { return *fxml; }
    // Closes all elements and the file; false when a write failed.
    bool schliesse();
    // Replaces the target (a plain file or nothing) by the written file.
    bool uebernimm();
    void verwirf();

private:
    CQString fziel;
    CQString ftemp;
    std::unique_ptr<CQIODatei> fdatei;
    std::unique_ptr<CXmlSchreiber> fxml;
    bool fuebernommen = false;
};
