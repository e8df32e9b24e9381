// The operator's DVGW user file "DVGW_BN_<operator>.conf": "key;value"
// lines in UTF-8 or Latin-1, read from memory and from its folder.
#include "tests/fuzz/fuzzhilfe.h"

#include "gas/seiten/cunfall_dvgwkonf.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    (void)lies_dvgw_ansprechpartner_text(inhalt);
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "DVGW_BN_4711.conf");
    (void)lies_dvgw_ansprechpartner(QFileInfo(pfad).absolutePath(), QStringLiteral("4711"));
    // The first line as an operator number: refused unless plain.
    (void)gib_dvgw_konfdatei(QString::fromUtf8(inhalt.left(64).split('\n').value(0)));
    return 0;
}
