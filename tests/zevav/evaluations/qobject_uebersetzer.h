// A translation for the context "QObject" that marks every text it
// translates with "T:", installed while the object lives.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace orvesta::test {

class CQObjectUebersetzer : public QTranslator {
public:
    CQObjectUebersetzer() { QCoreApplication::installTranslator(this); }
    ~CQObjectUebersetzer() override { QCoreApplication::removeTranslator(this); }
    CQObjectUebersetzer(const CQObjectUebersetzer&) = delete;
    CQObjectUebersetzer& operator=(const CQObjectUebersetzer&) = delete;

    QString translate(const char* kontext, const char* quelle, const char* = nullptr, int = -1) const override
    {
        if (QByteArray(kontext) != "QObject") return QString();
        return QStringLiteral("T:") + QString::fromUtf8(quelle);
    }
    bool isEmpty() const override { return false; }
};

}  // namespace orvesta::test
