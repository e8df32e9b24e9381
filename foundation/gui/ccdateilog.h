// File log of a job: every line written to it (and every central message
// while it exists) as one HTML span line in a protocol file of the working
// folder. Each file log writes its own file; the job's log window removes
// it when it closes (entferne_job_protokoll).
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/meldung.h"

#include <mutex>

class CQIODatei;
class QTextStream;

class CCDateiLog : public CQLogBase {
public:
    ORV_NUR_RECORD

    CCDateiLog();
    ~CCDateiLog() override;

    using CQLogBase::schreibe_zeile;
    using CQLogBase::setze_text;
    using CQLogBase::schreibe_titelzeile;
    using CLogBase::setze_fortschritt;

    // Opens (starts anew) the file; its path, empty on failure.
    CQString oeffne();
    // Closes the file when open; the path.
    CQString schliesse_datei();
    const CQString& gib_pfad() const { return fpfad; }
    bool ist_offen() const;

    void schreibe_zeile(const CQString& text, const int& typ) override;
    void setze_fortschritt(const unsigned int&) override {}
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    void zeige_protokoll_knopf(bool) {}
    bool versteht_html() const override { return true; }

private:
    mutable std::mutex fsperre;  // one line at a time on the stream
    bool foffen = false;
    CQString fendung;
    CQString fname;
    CQString fpfad;
    CQIODatei* fdatei = nullptr;
    QTextStream* fstream = nullptr;
};

// Removes the file when a file log of this process made it (and forgets
// it); any other path is left alone. True when a file was removed.
bool entferne_job_protokoll(const QString& pfad);
