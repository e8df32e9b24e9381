// What the DVGW dialog tests share: a private output folder set as
// "/Privat/DVGW_GAS_Ausgabeordner", the access values reset, files written
// and read, and a modal box answered while a call runs.
#pragma once

#include "gas/dvgw/gasdvgw_zugang.h"
#include "gas/model/registrierung_gas.h"
#include "tests/gas/forms/gas_formular_testhilfen.h"

#include "foundation/steuer/cqstringsteuer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orvesta::test {

inline void setze_dvgw_zugang_zurueck()
{
    for (CQString* t : {&dvgw_jahr, &dvgw_betrieb, &dvgw_benutzer, &dvgw_passwort, &dvgw_ansprechpartner,
                        &dvgw_telefon, &dvgw_firmen_id})
        *t = CQString();
    dvgw_verbose = false;
    dvgw_testsystem = false;
}

class CDvgwOrdner {
public:
    CDvgwOrdner()
    {
        setze_dvgw_zugang_zurueck();
        gib_sv_gas_dvgw_gas_ausgabeordner().setze_qwert(CQString(fordner.path()));
    }
    ~CDvgwOrdner()
    {
        gib_sv_gas_dvgw_gas_ausgabeordner().setze_qwert(CQString());
        setze_dvgw_zugang_zurueck();
    }
    QString pfad(const QString& name) const { return fordner.filePath(name); }
    QString pfad() const { return fordner.path(); }
    void schreibe(const QString& name, const QByteArray& inhalt) const
    {
        QFile datei(pfad(name));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(inhalt);
    }
    QByteArray lies(const QString& name) const
    {
        QFile datei(pfad(name));
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }

private:
    CGasFormularUmgebung fumgebung;
    QTemporaryDir fordner;
};

// A program that writes its first argument into the file ziel (a stand-in
// for the browser or the PDF viewer); its path.
inline QString schreibe_aufzeichner(const QString& ordner, const QString& name, const QString& ziel)
{
    const QString programm = ordner + QLatin1Char('/') + name;
    QFile datei(programm);
    if (!datei.open(QIODevice::WriteOnly)) return QString();
    datei.write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + ziel.toUtf8() + "\"\n");
    datei.close();
    datei.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return programm;
}

// Answers the next modal message box (or any modal dialog) by closing it and
// keeps its text.
class CModalAntwort {
public:
    CModalAntwort()
    {
        fzeitgeber.setInterval(20);
        QObject::connect(&fzeitgeber, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            if (auto* box = qobject_cast<QMessageBox*>(w)) ftexte << box->text();
            else ftexte << w->windowTitle();
            w->close();
        });
        fzeitgeber.start();
    }
    const QStringList& texte() const { return ftexte; }

private:
    QTimer fzeitgeber;
    QStringList ftexte;
};

// Hands each modal window of the class to the step, then closes it; stops
// when it goes out of scope.
template <class TFenster>
class CFensterFaenger {
public:
    explicit CFensterFaenger(std::function<void(TFenster&)> schritt)
    {
        fzeitgeber.setInterval(20);
        QObject::connect(&fzeitgeber, &QTimer::timeout, [this, schritt] {
            auto* f = qobject_cast<TFenster*>(QApplication::activeModalWidget());
            if (!f) return;
            ++fanzahl;
            schritt(*f);
            f->close();
        });
        fzeitgeber.start();
    }
    int anzahl() const { return fanzahl; }

private:
    QTimer fzeitgeber;
    int fanzahl = 0;
};

}  // namespace orvesta::test
