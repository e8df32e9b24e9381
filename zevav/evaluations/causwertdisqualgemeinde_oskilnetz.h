// DISQUAL per municipality of the Oskil network (evaluation number 47): as
// the municipality evaluation over the Oskil municipality list, without
// redistributors and pseudo loads, varied by year only.
#pragma once

#include "zevav/evaluations/causwertdisqualgemeinde.h"

class CAuswertDisqualGemeinde_OskilNetz : public CAuswertDisqualGemeinde {
    Q_OBJECT
public:
    ORV_KLASSE

    explicit CAuswertDisqualGemeinde_OskilNetz(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertDisqualGemeinde_OskilNetz() override;
};
