// The writers and the retry question behind CUX_Zevav::sichere_datendateien.
// Each entry starts out empty and then means the program's own: the model's
// network and fault writers and the critical box with "Wiederholen" and
// "Abbrechen". Tests put their own in and clear them afterwards.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

struct SDatendateiDienste {
    // Writes the list into the file at pfad; true on success. May throw
    // CFehlerBasis.
    std::function<bool(const CQString& pfad)> schreibe_netze;
    std::function<bool(const CQString& pfad)> schreibe_stoerungen;
    // Asks whether a failed write is to be repeated (true: "Wiederholen").
    std::function<bool(const CQString& text)> frage_wiederholen;
};

SDatendateiDienste& gib_datendatei_dienste();

// Writes one data file beside its target first: the writer gets a temporary
// file in the target's folder; only after it succeeded the old target
// becomes the backup (when sicherung is not empty) and the temporary file
// takes the target's place. A failed write leaves the target and the backup
// as they were. False when the writer failed or a rename did not work.
bool schreibe_datendatei(const CQString& ziel, const CQString& sicherung,
                         const std::function<bool(const CQString& pfad)>& schreiber);

// The network and fault lists into the data files of the working directory
// (CUX_Zevav::sichere_datendateien).
bool sichere_datendateien(bool datenbankvariante);
