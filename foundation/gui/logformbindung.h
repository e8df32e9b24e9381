// Binds the form of a job log window to the log core: the shared widget
// pointers, the parts hidden at first and the buttons' connections.
#pragma once

#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/logsymbole.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

// fenster is the window that owns the form and has the log slots.
template <class Form>
void binde_logform(CCBaseLog& log, Form& form, QObject* fenster)
{
    log.fprogressbar = form.fprogressbar;
    log.ftextview = form.ftextbroser;
    log.fokknopf = form.fbuttonok;
    log.fabbruchknopf = form.fbutton2;
    log.fprotokollknopf = form.fbutton3;
    log.fdruckknopf = form.pb_drucken;
    log.ficon = form.ficonlabel;
    log.ftitel = form.fueberschrift;
    log.fdaten = form.fdata;

    form.ficonlabel->hide();
    form.fbutton2->hide();
    form.fbutton3->hide();

    form.pb_drucken->setIcon(gib_logsymbol_drucken());

    QObject::connect(form.fbutton2, SIGNAL(released()), fenster, SLOT(slot_abbruch()));
    QObject::connect(form.fbutton3, SIGNAL(released()), fenster, SLOT(slot_protokoll()));
    QObject::connect(form.pb_drucken, SIGNAL(clicked()), fenster, SLOT(slot_print()));
    QObject::connect(log.gib_tick_timer(), SIGNAL(timeout()), fenster, SLOT(slot_timer()));
    QObject::connect(form.fbuttonok, SIGNAL(clicked()), fenster, SLOT(close()));
}
