#include "zevav/evaluations/cautoauswertwiz.h"

CAutoAuswertWiz::CAutoAuswertWiz(QWidget* eltern, const CQString& name, bool, Qt::WindowFlags flags)
    : CBasisAutoAuswertWiz(eltern, flags, CQString("zevav"))
{
    setObjectName(name);
}

CAutoAuswertWiz::~CAutoAuswertWiz() = default;

void CAutoAuswertWiz::pruefe_datenbasis() {}
void CAutoAuswertWiz::fuelle_netzbetreiber() {}
