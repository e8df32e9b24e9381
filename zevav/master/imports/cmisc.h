// Class-level maintenance passes and helpers over the electricity data:
// customer counts of the stages from the station table, the relevance flag
// of all stages, the split of the compound station columns of fault
// locations and stages, and the texts of the code text table.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

class Cmisc {
public:
    ORV_NUR_RECORD

    // Sets the interrupted customers of every stage of the loaded
    // medium-voltage faults from "AKTIVE_ANLAGEN" of the stage's station and
    // stores every fault open for writing.
    static void korrigiere_vu_kunden();
    // Marks every stage of every loaded fault as relevant; stores nothing.
    static void setze_vu_vdnrelevant();
    // Fills the single-value columns of ux_fehlerorte and ux_versorgu from
    // their tab-separated compound columns.
    static void erweitern_spalten_VADRO();
    // The text of code type and code in ux_zevav_code_texte; empty when
    // there is none.
    static CQString gib_text_zu_kennziffer(const CQString& typ, const CQString& kennziffer);
};
