// What the gas benchmarks without a database share: an application object,
// the C number format, a temporary working folder and the gas table
// description of the source tree as the records' value stores.
#pragma once

#ifndef ORVESTA_SUPPORT_QUELLE
#define ORVESTA_SUPPORT_QUELLE ORVESTA_QUELLORDNER "/support"
#endif
#include "tests/gas/model/gas_testzugriff.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <clocale>
#include <memory>

struct SGasBenchBasis {
    QString fehler;
    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<QTemporaryDir> ordner;
    std::unique_ptr<orvesta::test::CGasTestZugriff> zugriff;

    // False (with fehler) when the working folder cannot be made.
    bool richte_ein()
    {
        static int argc = 1;
        static char name[] = "bench_gas";
        static char* argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr) app = std::make_unique<QCoreApplication>(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        ordner = std::make_unique<QTemporaryDir>();
        if (!ordner->isValid() || !QDir::setCurrent(ordner->path())) {
            fehler = QStringLiteral("no working folder");
            return false;
        }
        zugriff = std::make_unique<orvesta::test::CGasTestZugriff>();
        return true;
    }
    // The description before the application.
    void raeume_auf()
    {
        zugriff.reset();
        ordner.reset();
        app.reset();
    }
};
