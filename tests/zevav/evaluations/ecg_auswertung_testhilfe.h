// Tests of the Austrian regulator exports: Austrian networks and faults of
// operators in memory (server mode), the rows of an evaluation as CSV text
// and their comparison with a kept expected file, cell by cell.
#pragma once

#include "tests/support/testhilfen.h"
#include "tests/zevav/model/ecg_testhilfe.h"
#include "zevav/evaluations/causwertungen.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

namespace ecg_auswertung_test {

// A cell as the tests write it: doubles with up to ten significant digits.
inline QString zelltext(const QVariant& v)
{
    if (v.userType() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 10);
    if (v.userType() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    return v.toString();
}

// Heading line (line breaks as blanks) and one line per row, ";"-separated.
inline QStringList als_zeilen(CAuswertungen& a)
{
    QStringList zeilen;
    QStringList kopf;
    for (const CQString& name : a.name_vector) kopf << QString(name).replace(QLatin1Char('\n'), QLatin1Char(' '));
    zeilen << kopf.join(QLatin1Char(';'));
    if (a.num_of_rows > 0 && a.erste_zeile()) {
        do {
            QStringList z;
            for (const QVariant& v : a.value_vector) z << zelltext(v);
            zeilen << z.join(QLatin1Char(';'));
        } while (a.naechste_zeile());
    }
    return zeilen;
}

// Compares the rows with the kept file (relative to the source tree), cell
// by cell; ORVESTA_ERWARTET_SCHREIBEN writes the file anew.
inline void vergleiche_mit_datei(CAuswertungen& a, const char* relativ)
{
    const QStringList ist = als_zeilen(a);
    const QString datei = QString::fromStdString(orvesta::test::quellpfad(relativ));
    if (qEnvironmentVariableIsSet("ORVESTA_ERWARTET_SCHREIBEN")) {
        QFile neu(datei);
        ASSERT_TRUE(neu.open(QIODevice::WriteOnly | QIODevice::Truncate));
        neu.write((ist.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << datei.toStdString();
    QStringList soll = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    while (!soll.isEmpty() && soll.last().isEmpty()) soll.removeLast();
    ASSERT_EQ(ist.size(), soll.size()) << ist.join(QLatin1Char('\n')).toStdString();
    for (int z = 0; z < ist.size(); ++z) {
        const QStringList i = ist[z].split(QLatin1Char(';'));
        const QStringList s = soll[z].split(QLatin1Char(';'));
        ASSERT_EQ(i.size(), s.size()) << "line " << z << ": " << ist[z].toStdString();
        for (int c = 0; c < i.size(); ++c)
            EXPECT_EQ(i[c].toStdString(), s[c].toStdString()) << "line " << z << " cell " << c;
    }
}

class EcgAuswertungTest : public ecg_test::EcgTest {
protected:
    // A loaded Austrian network (schema 2) of the operator.
    static CGGDatensatz& oe_netz(int spg, const char* evu, const char* nr, uint32_t jahr, uint32_t schema = 2)
    {
        auto n = netz_test::geladen(netz_test::schluessel(spg, evu, nr, jahr), schema);
        return *n;
    }
    // An Austrian fault of the operator's network spg/nr with one stage
    // from "von" to "bis" on 1 February; linked with its network.
    CStoerung& oe_fall(int spg, const char* evu, const char* nr, uint32_t jahr, const char* von, const char* bis,
                       int anlass = 50)
    {
        CStoerung& st = fall(spg, jahr, anlass);
        st.setze_schluessel(netz_test::schluessel(spg, evu, nr, jahr));
        vu(st, von, bis);
        im_netz(st);
        return st;
    }
};

}  // namespace ecg_auswertung_test
