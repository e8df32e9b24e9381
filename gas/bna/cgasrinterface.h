// The handle through which the conversion worker and the upload report reach
// the gas BNetzA transfer dialog: they down-cast fbesitzer safely.
#pragma once

#include <QObject>
#include <QPointer>

class CGasRInterface {
public:
    explicit CGasRInterface(QObject* besitzer = nullptr) : fbesitzer(besitzer) {}
    virtual ~CGasRInterface() = default;

    // The object that made the handle; null once it is gone.
    QPointer<QObject> fbesitzer;
};
