// The water network statistics of the 2013 form (DVGW W 402 (B)): the
// network statistics over report years from 2013 with the 270 columns of
// the network and its two 2013 records.
#pragma once

#include "wasser/evaluations/cwasserauswertnetz.h"

class CWasserAuswertNetz_13 : public CWasserAuswertNetz {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int kMethode = 12;

    CWasserAuswertNetz_13(QObject* parent, const CQString& name);
    ~CWasserAuswertNetz_13() override;

    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;

    // The catalogue's column ids in their order.
    static const std::vector<int>& gib_netzspalten_13();

protected:
    // Raw values of the network or of its 2013 records; a value not set
    // gives an empty cell.
    QVariant gib_einfache_zelle(CWasserNetz& netz, int id, bool detail) override;
};
