// DISQUAL per district of the Oskil network (evaluation number 49): the
// office evaluation grouped by the district of the municipality table and
// the stage text "Kreis (VU)".
#pragma once

#include "zevav/evaluations/causwertdisqualamt_oskilnetz.h"

class CAuswertDisqualKreis_OskilNetz : public CAuswertDisqualAmt_OskilNetz {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 49;

    explicit CAuswertDisqualKreis_OskilNetz(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertDisqualKreis_OskilNetz() override;
};
