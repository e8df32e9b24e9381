/*
 * Builds an XML document in a temporary file and moves it over the target as the last step. The
 * calls run in the order oeffne, writing through xml(), schliesse, uebernimm, and each one reports
 * failure by false. The destructor calls verwirf, which skips the deletion once fuebernommen is
 * set.
 */
#include "foundation/widgets/cxmlzieldatei.h"

#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/dateihilfen.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <QFile>
#include <QTemporaryFile>

CXmlZieldatei::CXmlZieldatei(const CQString& ziel) : fziel(ziel) {}

CXmlZieldatei::~CXmlZieldatei() { verwirf(); }

bool CXmlZieldatei::oeffne(bool mit_attributen)
{
    // Opening creates the file, so its unique name stays taken while CQIODatei opens it again;
    // with automatic removal left on, it would vanish when oeffne returns.
    QTemporaryFile reserviert(fziel + QStringLiteral(".XXXXXX"));
    reserviert.setAutoRemove(false);
    if (!reserviert.open()) return false;
    ftemp = CQString(reserviert.fileName());
    reserviert.close();
    fdatei = std::make_unique<CQIODatei>(ftemp);
    if (!fdatei->oeffne(false, true, true, false, true)) return false;
    fxml = std::make_unique<CXmlSchreiber>(*fdatei, nullptr, CQString(), mit_attributen);
    return true;
}

bool CXmlZieldatei::schliesse()
{
    if (!fxml || !fdatei) return false;
    fxml->schliesse_alle();
    // The writer refers to *fdatei and may still end a line in its destructor, so it goes before
    // the file is closed.
    fxml.reset();
    const bool geschrieben = fdatei->error() == QFileDevice::NoError;
    fdatei->schliesse();
    return geschrieben && fdatei->error() == QFileDevice::NoError;
}

bool CXmlZieldatei::uebernimm()
{
    if (ftemp.isEmpty()) return false;
    // A link or anything else that is no plain file stays untouched.
    if (!entferne_einfache_datei(fziel)) return false;
    if (!QFile::rename(ftemp, fziel)) return false;
    fuebernommen = true;
    return true;
}

void CXmlZieldatei::verwirf()
{
    fxml.reset();
    if (fdatei && fdatei->ist_offen()) fdatei->schliesse();
    fdatei.reset();
    if (!fuebernommen && !ftemp.isEmpty()) QFile::remove(ftemp);
}
