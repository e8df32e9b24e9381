// What the tests of the sectors' XML reports share: the style sheet
// reference an XML file carries, the XML writer's program services for the
// test's time, and closing the report windows left open.
#pragma once

#include "evaluations/cgbrowser.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <QApplication>
#include <QFile>
#include <QPointer>

namespace orvesta::test {

// The style sheet reference of an XML file; "?" when it cannot be read.
inline QString gib_xsl_verweis(const QString& xml)
{
    QFile datei(xml);
    if (!datei.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    const QString text = QString::fromUtf8(datei.readAll());
    const int a = text.indexOf(QStringLiteral("href=\""));
    if (a < 0)
        return QString();
    const int e = text.indexOf(QLatin1Char('"'), a + 6);
    return text.mid(a + 6, e - a - 6);
}

class CXmlTestDienste : public CXmlSchreiberDienste {
public:
    CXmlTestDienste() { setze_xml_schreiber_dienste(this); }
    ~CXmlTestDienste() override { setze_xml_schreiber_dienste(nullptr); }
    QVariant gib_konfigurationswert(const CQString&) override { return QVariant(); }
    CQString gib_programmkennung() override { return CQString("PRG 1.0.0.0"); }
    QStringList gib_programmversion_teile() override { return {"1", "0", "0", "0"}; }
};

inline void schliesse_berichtsfenster()
{
    QList<QPointer<QWidget>> liste;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<CGBrowserDiag*>(w))
            liste << w;
    for (const QPointer<QWidget>& w : liste)
        delete w.data();
}

}  // namespace orvesta::test
