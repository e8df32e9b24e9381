#include "zevav/model/schadensorte.h"

#include "zevav/model/cinfobasisinterface.h"
#include "zevav/model/cvdnmisc.h"

#include <QObject>

namespace {

bool liegt_in(unsigned int n, unsigned int von, unsigned int bis) { return n >= von && n <= bis; }

// Code letter run: erster + (n - von) for n in von .. bis.
QString lauf(char ziffer, char erster, unsigned int n, unsigned int von) {
    return QString(QLatin1Char(ziffer)) + QLatin1Char(static_cast<char>(erster + (n - von)));
}

// Location code of the classic scheme; empty when the number has none.
QString schadensort_code(unsigned int n) {
    if (liegt_in(n, 1, 5)) return lauf('1', 'a', n, 1);
    if (liegt_in(n, 6, 9)) return lauf('2', 'a', n, 6);
    if (liegt_in(n, 10, 12)) return lauf('3', 'a', n, 10);
    if (liegt_in(n, 13, 16)) return lauf('4', 'd', n, 13);
    if (liegt_in(n, 17, 19)) return lauf('4', 'a', n, 17);
    if (liegt_in(n, 20, 22)) return lauf('4', 'h', n, 20);
    if (n == 23) return QStringLiteral("1f");
    if (n == 24) return QStringLiteral("2e");
    if (n == 25) return QStringLiteral("4k");
    if (liegt_in(n, 26, 45)) return lauf('1', 'g', n, 26);
    if (liegt_in(n, 46, 49)) return lauf('1', '1', n, 46);
    if (liegt_in(n, 50, 53)) return lauf('2', 'f', n, 50);
    if (liegt_in(n, 54, 55)) return lauf('3', 'd', n, 54);
    if (liegt_in(n, 56, 57)) return lauf('4', 'l', n, 56);
    return QString();
}

}  // namespace

QString gib_schadensort_gruppe_text(unsigned int n) {
    if (liegt_in(n, 1, 5) || n == 23 || liegt_in(n, 26, 49))
        return QObject::tr("Umspannwerk/Schaltstation");
    if (liegt_in(n, 6, 9) || n == 24 || liegt_in(n, 50, 53))
        return QObject::tr("Netzstation");
    if (liegt_in(n, 10, 12) || liegt_in(n, 54, 55))
        return QObject::tr("Kabelanlage");
    if (liegt_in(n, 13, 22) || n == 25 || liegt_in(n, 56, 58))
        return QObject::tr("Freileitung");
    return QObject::tr("undefiniert");
}

QString gib_schadensort_text(unsigned int n) {
    const QString code = schadensort_code(n);
    if (code.isEmpty())
        return QObject::tr("undefiniert");
    const CInfoBasisInterface* katalog = CVDNmisc::gib_instanz()->gib_katalog(EVdnKatalog::AnlageSchadensort);
    return katalog ? QString(katalog->gib_kurztext(CQString(code))) : QString();
}
