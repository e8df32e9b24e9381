// Test-only remote control of a running desktop program: a generic Qt plugin
// that the test loads into the real program (QT_QPA_GENERIC_PLUGINS with
// QT_PLUGIN_PATH at the test's plugin folder). It listens on a private local
// socket named by ORVESTA_FERNSTEUERUNG, in a folder of the user's own with
// mode 0700, and runs one JSON command per line on the GUI thread. Without
// that variable, or with a folder others may enter, it does nothing.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QPieSeries>
#include <QtCharts/QXYSeries>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGenericPlugin>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QWizard>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes labels comparable with what a test sends: "&Datei" becomes "Datei", and an ellipsis or
// inner blank stays. A doubled "&&" vanishes as well, so "A && B" turns into "A  B" with two
// blanks, and a menu path must spell it that way.
QString ohne_kuerzel(QString text)
{
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

QString klassenname(const QObject* o) { return QString::fromLatin1(o->metaObject()->className()); }

// Visible top-level widgets, the active modal one first.
QList<QWidget*> oberste_fenster()
{
    // The order is part of the result: finde(), box() and dateiwahl() take the first match in it
    // and bild() without a name takes its front. The modal window therefore comes before the
    // active one, and the remaining visible windows follow. Menus are left out of that remainder,
    // since an open pop-up is a top-level widget too.
    QList<QWidget*> liste;
    if (QWidget* modal = QApplication::activeModalWidget()) liste << modal;
    if (QWidget* aktiv = QApplication::activeWindow())
        if (!liste.contains(aktiv)) liste << aktiv;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !liste.contains(w) && !qobject_cast<QMenu*>(w)) liste << w;
    return liste;
}

// One pattern serves three ways of naming a window. The class test uses inherits(), so "QDialog"
// also matches classes derived from it, while object name and title have to be equal as a whole.
bool passt_fenster(const QWidget* w, const QString& muster)
{
    return w->inherits(muster.toLatin1().constData()) || w->objectName() == muster || w->windowTitle() == muster;
}

// The casts run from specific widgets to the fallback, and the first that fits decides. Button
// texts keep their "&" here, unlike in the comparisons that use ohne_kuerzel(), and a spin box
// delivers its prefix and suffix along with the number. A widget of no listed kind gives its
// window title, which is empty for most plain children.
QString text_von(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* e = qobject_cast<QComboBox*>(w)) return e->currentText();
    if (auto* e = qobject_cast<QAbstractButton*>(w)) return e->text();
    if (auto* e = qobject_cast<QLabel*>(w)) return e->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->toPlainText();
    if (auto* e = qobject_cast<QTextEdit*>(w)) return e->toPlainText();
    if (auto* e = qobject_cast<QAbstractSpinBox*>(w)) return e->text();
    if (auto* e = qobject_cast<QGroupBox*>(w)) return e->title();
    return w->windowTitle();
}

// Builds the common description that "fenster", "elemente", "finde" and "lies" return. The fixed
// keys are there for any widget; the later ones depend on the kind, so a client has to test for
// them.
QJsonObject beschreibe(QWidget* w)
{
    QJsonObject o{{QStringLiteral("klasse"), klassenname(w)},
                  {QStringLiteral("name"), w->objectName()},
                  {QStringLiteral("text"), text_von(w)},
                  {QStringLiteral("sichtbar"), w->isVisible()},
                  {QStringLiteral("aktiv"), w->isEnabled()},
                  {QStringLiteral("groesse"), QStringLiteral("%1x%2").arg(w->width()).arg(w->height())}};
    // Set for buttons that cannot be checked as well; those report false.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) o.insert(QStringLiteral("haken"), b->isChecked());
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        QJsonArray eintraege;
        for (int i = 0; i < c->count(); ++i) eintraege << c->itemText(i);
        o.insert(QStringLiteral("eintraege"), eintraege);
    }
    if (auto* t = qobject_cast<QTabWidget*>(w)) {
        QJsonArray reiter;
        for (int i = 0; i < t->count(); ++i) reiter << t->tabText(i);
        o.insert(QStringLiteral("reiter"), reiter);
    }
    if (w->isWindow()) o.insert(QStringLiteral("titel"), w->windowTitle());
    return o;
}

// Receives JSON lines from the local socket and answers each with one JSON line. lies() splits the
// input, fuehre_aus() picks the command, finde() resolves the widget, and a static handler does
// the work. Clicks, menu triggers and closing are posted with a zero timer, so the answer is
// written before a dialog they open can block. An "ok" thus means the action was accepted, not
// that its effect is visible yet. Beside this runs the event filter, which collects shown windows
// for the command "protokoll".
class CFernsteuerung : public QObject {
public:
    explicit CFernsteuerung(const QString& pfad)
    {
        // The access option has to be set before listen(), because it takes effect when the socket
        // is created.
        fserver.setSocketOptions(QLocalServer::UserAccessOption);
        // A socket file left behind by a crashed run would make listen() fail with the address in
        // use, so it is removed first.
        QLocalServer::removeServer(pfad);
        // After a failed listen() the object stays alive but idle: neither the connection handler
        // nor the event filter gets installed.
        if (!fserver.listen(pfad)) {
            qWarning("Fernsteuerung: kann nicht lauschen");
            return;
        }
        connect(&fserver, &QLocalServer::newConnection, this, &CFernsteuerung::neue_verbindung);
        // A filter on the application object sees the events of the other objects in the GUI
        // thread, so windows are noticed without the program's help.
        qApp->installEventFilter(this);
    }

protected:
    // Logs windows at the moment they show, so that a message box is still on record after it has
    // been closed. Message boxes go to fmeldungen with their texts, other windows except menus to
    // ffenster. A window that is shown twice is entered twice. The return value false lets the
    // event continue to its receiver.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
            // This cast relies on the isWidgetType() test in the condition above; the filter also
            // receives events for plain QObjects and for QWindow.
            auto* w = static_cast<QWidget*>(o);
            if (auto* box = qobject_cast<QMessageBox*>(w))
                fmeldungen << QStringLiteral("%1: %2 %3").arg(box->windowTitle(), box->text(), box->informativeText());
            else if (!qobject_cast<QMenu*>(w))
                ffenster << QStringLiteral("%1 '%2' '%3'").arg(klassenname(w), w->objectName(), w->windowTitle());
        }
        return false;
    }

private:
    void neue_verbindung()
    {
        // One newConnection signal may stand for several waiting clients, hence the loop until the
        // queue gives null.
        while (QLocalSocket* s = fserver.nextPendingConnection()) {
            connect(s, &QLocalSocket::readyRead, this, [this, s] { lies(s); });
            // The server owns its sockets until it is destroyed; without this they would pile up
            // over a long test with many connections.
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        }
    }

    void lies(QLocalSocket* s)
    {
        // A command can run slots of the program that spin an event loop, and in it the client may
        // disconnect and the socket be deleted. The guarded pointer is checked again after the
        // command for that reason.
        QPointer<QLocalSocket> socket(s);
        // readyRead may bring half a line or several at once. An incomplete line stays in the
        // socket's buffer until its newline arrives.
        while (socket && socket->canReadLine()) {
            const QByteArray zeile = socket->readLine();
            // Text that is no JSON object yields an empty object. It names no command and no
            // widget, so it runs through to finde() and is answered with an error instead of
            // silence.
            const QJsonObject antwort = fuehre_aus(QJsonDocument::fromJson(zeile).object());
            if (!socket) return;
            // Compact JSON contains no raw line break, so the newline marks the end of the answer
            // reliably.
            socket->write(QJsonDocument(antwort).toJson(QJsonDocument::Compact) + '\n');
            socket->flush();
        }
    }

    // Failure of a command is "ok": false with a reason. Something merely absent, such as no open
    // message box, is reported by the handlers as "ok": true with "da": false, so that a test can
    // poll for it.
    static QJsonObject fehler(const QString& text) { return {{QStringLiteral("ok"), false}, {QStringLiteral("fehler"), text}}; }
    static QJsonObject gut(QJsonObject o = {})
    {
        o.insert(QStringLiteral("ok"), true);
        return o;
    }

    // The windows a command looks in: the named one, else all visible ones.
    static QList<QWidget*> fenster_fuer(const QJsonObject& b)
    {
        // A missing "fenster" key reads as an empty string and selects all windows of
        // oberste_fenster(). Their order is kept.
        const QString muster = b.value(QStringLiteral("fenster")).toString();
        QList<QWidget*> liste;
        for (QWidget* w : oberste_fenster())
            if (muster.isEmpty() || passt_fenster(w, muster)) liste << w;
        return liste;
    }

    // Whether the widget lies inside one of the class (any, without a class).
    static bool in_der_klasse(const QWidget* k, const QByteArray& klasse)
    {
        // The walk begins at the parent, so a widget of the class does not count as lying inside
        // itself.
        if (klasse.isEmpty()) return true;
        for (const QWidget* w = k->parentWidget(); w; w = w->parentWidget())
            if (w->inherits(klasse.constData())) return true;
        return false;
    }

    // The widget by object name, a button by its text, or (for widgets
    // without a name) the first of a class, a visible one before others.
    static QWidget* finde(const QJsonObject& b, QString* fehlertext)
    {
        // Exactly one criterion decides, with the name before the button text and the text before
        // the class. A "klasse" sent along with a name is therefore not checked here.
        const QString name = b.value(QStringLiteral("name")).toString();
        const QString knopf = ohne_kuerzel(b.value(QStringLiteral("knopf")).toString());
        const QByteArray klasse = b.value(QStringLiteral("klasse")).toString().toLatin1();
        // Where "in" is given, this list is later replaced by the one container found, and the
        // search below works on it as if it were a window.
        QList<QWidget*> fenster = fenster_fuer(b);
        // "in": only inside the element of that name (a field of a composite widget).
        if (const QString in = b.value(QStringLiteral("in")).toString(); !in.isEmpty() && !fenster.isEmpty()) {
            // The container is looked up by the same function under its own name. Removing "in"
            // ends the recursion after one step, and removing the button text and class leaves the
            // name as criterion. "fenster" and "in_klasse" remain, so they restrict the container
            // as well.
            QJsonObject aussen = b;
            aussen.remove(QStringLiteral("in"));
            aussen.remove(QStringLiteral("knopf"));
            aussen.remove(QStringLiteral("klasse"));
            aussen.insert(QStringLiteral("name"), in);
            QWidget* behaelter = finde(aussen, fehlertext);
            // The inner call has already filled in the error text.
            if (!behaelter) return nullptr;
            fenster = {behaelter};
        }
        if (fenster.isEmpty()) {
            *fehlertext = QStringLiteral("kein Fenster '%1'").arg(b.value(QStringLiteral("fenster")).toString());
            return nullptr;
        }
        // Or the first widget of a class inside a widget of another class ("klasse", "in_klasse");
        // "in_klasse" keeps a name or a button text to such a widget as well.
        const QByteArray in = b.value(QStringLiteral("in_klasse")).toString().toLatin1();
        // This branch handles a search by class alone and returns in any case, so the loop below
        // deals with names and button texts.
        if (name.isEmpty() && knopf.isEmpty() && !klasse.isEmpty()) {
            for (QWidget* f : fenster)
                for (QWidget* k : f->findChildren<QWidget*>()) {
                    // Hidden widgets are passed over entirely here, whereas the search by name or
                    // text falls back to them.
                    if (!k->inherits(klasse.constData()) || !k->isVisible()) continue;
                    // Climbs the parents until one is of the "in_klasse" class. Without
                    // "in_klasse" the first parent already satisfies the test.
                    for (QWidget* w = k->parentWidget(); w; w = w->parentWidget())
                        if (in.isEmpty() || w->inherits(in.constData())) return k;
                }
            *fehlertext = QStringLiteral("kein %1 in %2").arg(QString::fromLatin1(klasse), QString::fromLatin1(in));
            return nullptr;
        }
        // Windows are searched one after the other, and the fallback to a hidden match is made per
        // window. A hidden "ok" in the modal dialog thus wins over a visible "ok" in the main
        // window behind it.
        for (QWidget* f : fenster) {
            // findChildren() does not contain the window itself, so its own name is compared
            // separately. This is how a dialog or wizard can be addressed directly by name.
            if (!name.isEmpty() && f->objectName() == name) return f;
            const QList<QWidget*> kinder = f->findChildren<QWidget*>();
            QWidget* unsichtbar = nullptr;
            for (QWidget* k : kinder) {
                // The button text is stripped of "&" on both sides, so "OK" finds a button
                // labelled "&OK". The cast to a button comes first and protects the static_cast
                // after it.
                const bool passt = !name.isEmpty()     ? k->objectName() == name
                                   : !knopf.isEmpty() ? qobject_cast<QAbstractButton*>(k) &&
                                                            ohne_kuerzel(static_cast<QAbstractButton*>(k)->text()) == knopf
                                                      : !klasse.isEmpty() && k->inherits(klasse.constData());
                if (!passt || !in_der_klasse(k, in)) continue;
                if (k->isVisible()) return k;
                // Only the first hidden match is remembered, and the loop goes on in case a
                // visible one follows.
                if (!unsichtbar) unsichtbar = k;
            }
            if (unsichtbar) return unsichtbar;
        }
        *fehlertext = QStringLiteral("kein Element '%1' in %2")
                          .arg(!name.isEmpty() ? name : !knopf.isEmpty() ? knopf : QString::fromLatin1(klasse),
                               fenster.front()->windowTitle());
        return nullptr;
    }

    // The order of the tests matters. Commands that need no widget come first, then finde() runs
    // once for the rest, then come those that also work on a disabled widget, and behind the
    // isEnabled() test those that need an enabled one. A new command has to be placed according to
    // what it needs.
    QJsonObject fuehre_aus(const QJsonObject& b)
    {
        const QString befehl = b.value(QStringLiteral("befehl")).toString();
        if (befehl == QLatin1String("fenster")) {
            QJsonArray liste;
            for (QWidget* w : oberste_fenster()) liste << beschreibe(w);
            const QWidget* modal = QApplication::activeModalWidget();
            // An empty "modal" tells the client that no modal window is open.
            return gut({{QStringLiteral("fenster"), liste},
                        {QStringLiteral("modal"), modal ? klassenname(modal) : QString()}});
        }
        if (befehl == QLatin1String("protokoll"))
            return gut({{QStringLiteral("meldungen"), QJsonArray::fromStringList(fmeldungen)},
                        {QStringLiteral("fenster"), QJsonArray::fromStringList(ffenster)}});
        if (befehl == QLatin1String("menue")) return menue(b);
        if (befehl == QLatin1String("menues")) return menues();
        if (befehl == QLatin1String("dateiwahl")) return dateiwahl(b);
        if (befehl == QLatin1String("verwirf")) {
            // The modal dialog in front closes as with "Abbrechen".
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // No modal dialog is a normal result, so a test can send the command until "da"
            // becomes false.
            if (!dialog) return gut({{QStringLiteral("da"), false}});
            const QString klasse = klassenname(dialog);
            // The dialog is the timer's context object: if it is destroyed before the timer fires,
            // the call is dropped.
            QTimer::singleShot(0, dialog, &QDialog::reject);
            return gut({{QStringLiteral("da"), true}, {QStringLiteral("klasse"), klasse}});
        }
        if (befehl == QLatin1String("vertraue_zertifikat")) return vertraue_zertifikat(b);
        if (befehl == QLatin1String("box")) return box(b);
        if (befehl == QLatin1String("bild")) return bild(b);
        if (befehl == QLatin1String("elemente")) {
            QJsonArray liste;
            // Lists named elements only, because a name is what later commands address. Names
            // beginning with "qt_" are the ones Qt gives to inner parts of its own widgets.
            for (QWidget* f : fenster_fuer(b))
                for (QWidget* k : f->findChildren<QWidget*>())
                    if (!k->objectName().isEmpty() && !k->objectName().startsWith(QLatin1String("qt_")) && k->isVisible())
                        liste << beschreibe(k);
            return gut({{QStringLiteral("elemente"), liste}});
        }

        QString fehlertext;
        QWidget* w = finde(b, &fehlertext);
        // A missing widget is an answer for "finde" but an error for the commands after it, which
        // makes "finde" the one to use for waiting.
        if (befehl == QLatin1String("finde")) {
            if (!w) return gut({{QStringLiteral("da"), false}, {QStringLiteral("grund"), fehlertext}});
            QJsonObject o = beschreibe(w);
            o.insert(QStringLiteral("da"), true);
            return gut(o);
        }
        if (!w) return fehler(fehlertext);
        if (befehl == QLatin1String("lies")) return gut(beschreibe(w));
        if (befehl == QLatin1String("tabelle")) return tabelle(w);
        if (befehl == QLatin1String("zeile")) return zeile(w, b);
        // Posting a click to a disabled button would have no effect and still be answered with
        // "ok", so the lock is reported here.
        if (!w->isEnabled()) return fehler(QStringLiteral("'%1' ist gesperrt").arg(w->objectName()));
        if (befehl == QLatin1String("setze_text")) return setze_text(w, b.value(QStringLiteral("text")).toString());
        if (befehl == QLatin1String("waehle")) return waehle(w, b.value(QStringLiteral("text")).toString());
        if (befehl == QLatin1String("haken")) {
            // "an" counts as true when it is absent. The click is posted only if the state
            // differs: with the box already checked and "an" true nothing is clicked, and the
            // answer is "ok" all the same.
            auto* knopf = qobject_cast<QAbstractButton*>(w);
            if (!knopf || !knopf->isCheckable()) return fehler(QStringLiteral("'%1' hat keinen Haken").arg(w->objectName()));
            // Later, as a click, so that a message the toggle shows does not hold the answer.
            if (knopf->isChecked() != b.value(QStringLiteral("an")).toBool(true)) QTimer::singleShot(0, knopf, &QAbstractButton::click);
            return gut();
        }
        if (befehl == QLatin1String("klicke")) {
            auto* knopf = qobject_cast<QAbstractButton*>(w);
            if (!knopf) return fehler(QStringLiteral("'%1' ist kein Knopf").arg(w->objectName()));
            // Later, so that a dialog the click opens does not hold the answer.
            QTimer::singleShot(0, knopf, &QAbstractButton::click);
            return gut();
        }
        if (befehl == QLatin1String("kurzmenue")) return kurzmenue(w, b);
        if (befehl == QLatin1String("diagramm")) return diagramm(w);
        if (befehl == QLatin1String("taste")) {
            // Return or Escape on the widget, as the user presses it (a cell's
            // editor takes its value over or drops it through its delegate).
            const QString taste = b.value(QStringLiteral("taste")).toString();
            // Only these two names are known; 0 stands for any other and leads to the error.
            const int code = taste == QLatin1String("Return") ? Qt::Key_Return : taste == QLatin1String("Escape") ? Qt::Key_Escape : 0;
            if (!code) return fehler(QStringLiteral("unbekannte Taste '%1'").arg(taste));
            // The key press may close and delete the widget, for example a cell's editor on
            // Return. The release is therefore sent only if the guarded pointer still holds.
            QPointer<QWidget> ziel(w);
            QTimer::singleShot(0, w, [ziel, code] {
                if (!ziel) return;
                QKeyEvent druck(QEvent::KeyPress, code, Qt::NoModifier);
                QCoreApplication::sendEvent(ziel, &druck);
                if (!ziel) return;
                QKeyEvent los(QEvent::KeyRelease, code, Qt::NoModifier);
                QCoreApplication::sendEvent(ziel, &los);
            });
            return gut();
        }
        if (befehl == QLatin1String("schliesse")) {
            // The window of the widget, an MDI sub-window before the top-level one, as its close button does.
            QWidget* fenster = w->window();
            for (QWidget* p = w; p; p = p->parentWidget())
                if (auto* unter = qobject_cast<QMdiSubWindow*>(p)) {
                    fenster = unter;
                    break;
                }
            QTimer::singleShot(0, fenster, &QWidget::close);
            return gut();
        }
        if (befehl == QLatin1String("assistent")) {
            // A wizard's "Weiter" or "Fertigstellen", as their buttons do.
            auto* assistent = qobject_cast<QWizard*>(w);
            if (!assistent) return fehler(QStringLiteral("'%1' ist kein Assistent").arg(w->objectName()));
            // Any value of "schritt" other than "fertig", even none, means the next page.
            const bool fertig = b.value(QStringLiteral("schritt")).toString() == QLatin1String("fertig");
            QAbstractButton* knopf = assistent->button(fertig ? QWizard::FinishButton : QWizard::NextButton);
            if (!knopf->isEnabled()) return fehler(QStringLiteral("'%1' ist gesperrt").arg(ohne_kuerzel(knopf->text())));
            QTimer::singleShot(0, knopf, &QAbstractButton::click);
            // The click has not happened yet, so "seite" is the id of the page being left, not of
            // the new one.
            return gut({{QStringLiteral("seite"), assistent->currentId()}});
        }
        if (befehl == QLatin1String("reiter")) {
            auto* reiter = qobject_cast<QTabWidget*>(w);
            if (!reiter) return fehler(QStringLiteral("'%1' hat keine Reiter").arg(w->objectName()));
            const QString titel = b.value(QStringLiteral("text")).toString();
            // Tab texts are compared without "&", and the sent title is taken as it is. The switch
            // happens at once, so slots on the tab change have run when the answer goes out.
            for (int i = 0; i < reiter->count(); ++i)
                if (ohne_kuerzel(reiter->tabText(i)) == titel) {
                    reiter->setCurrentIndex(i);
                    return gut();
                }
            return fehler(QStringLiteral("kein Reiter '%1'").arg(titel));
        }
        // Reached only with an enabled widget found. An unknown command without one is answered
        // with the reason from finde() or the lock message instead.
        return fehler(QStringLiteral("unbekannter Befehl '%1'").arg(befehl));
    }

    // Enters a value directly, without key events, and each kind of widget needs its own way. All
    // of it runs before the answer, including the slots that react to the change.
    static QJsonObject setze_text(QWidget* w, const QString& text)
    {
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setFocus();
            e->setText(text);
            // setText() emits textChanged but not textEdited, which Qt reserves for typing, and no
            // editingFinished either. Both are emitted by hand so that slots waiting for user
            // input run.
            emit e->textEdited(text);
            emit e->editingFinished();
        } else if (auto* e = qobject_cast<QDateTimeEdit*>(w)) {
            // The text must follow the format the field displays: with "dd.MM.yyyy" day and month
            // need two digits and points between them.
            const QDateTime wert = QDateTime::fromString(text, e->displayFormat());
            if (!wert.isValid()) return fehler(QStringLiteral("'%1' passt nicht zu %2").arg(text, e->displayFormat()));
            e->setDateTime(wert);
        } else if (auto* e = qobject_cast<QSpinBox*>(w)) {
            bool zahl = false;
            const int wert = text.toInt(&zahl);
            if (!zahl) return fehler(QStringLiteral("'%1' ist keine Zahl").arg(text));
            // setValue() limits to the box's range. With a range of 0 to 99 the text "150" gives
            // 99, and the answer is still "ok"; a test that cares reads the value back.
            e->setValue(wert);
        } else if (auto* e = qobject_cast<QDoubleSpinBox*>(w)) {
            // In the box's own notation (decimal comma) or with a point.
            bool zahl = false;
            // With a German locale "1,5" is read here as 1.5. What the locale refuses gets a
            // second attempt in C notation on the next line.
            double wert = e->locale().toDouble(text, &zahl);
            if (!zahl) wert = text.toDouble(&zahl);
            if (!zahl) return fehler(QStringLiteral("'%1' ist keine Zahl").arg(text));
            e->setValue(wert);
        } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
            e->setPlainText(text);
        } else if (auto* e = qobject_cast<QTextEdit*>(w)) {
            // Sets plain text, so markup in the input appears literally.
            e->setPlainText(text);
        } else if (auto* e = qobject_cast<QComboBox*>(w); e && e->isEditable()) {
            e->setEditText(text);
        } else {
            return fehler(QStringLiteral("'%1' (%2) nimmt keinen Text").arg(w->objectName(), klassenname(w)));
        }
        return gut();
    }

    static QJsonObject waehle(QWidget* w, const QString& text)
    {
        auto* c = qobject_cast<QComboBox*>(w);
        if (!c) return fehler(QStringLiteral("'%1' ist keine Auswahl").arg(w->objectName()));
        // An exact match takes precedence over a beginning. With the entries "10 kV alt" and "10
        // kV", the text "10 kV" selects the second, while "10" finds no exact entry and selects
        // the first.
        int index = c->findText(text);
        for (int i = 0; index < 0 && i < c->count(); ++i)
            if (c->itemText(i).startsWith(text)) index = i;
        if (index < 0) {
            // The error lists the existing entries, so a failed test shows at once what was on
            // offer.
            QStringList da;
            for (int i = 0; i < c->count(); ++i) da << c->itemText(i);
            return fehler(QStringLiteral("'%1' nicht in %2: [%3]").arg(text, w->objectName(), da.join(QLatin1String("|"))));
        }
        c->setCurrentIndex(index);
        // setCurrentIndex() reports only a changed index. Qt emits activated and textActivated for
        // a choice by the user, so they are emitted here, also when the entry was already current.
        emit c->activated(index);
        emit c->textActivated(c->itemText(index));
        return gut();
    }

    // The rows depth first, a tree's children after their parent; "tiefen"
    // gives each row's depth (0 for a table's rows).
    static void sammle_zeilen(const QAbstractItemModel* m, const QModelIndex& eltern, int tiefe, QJsonArray& zeilen, QJsonArray& tiefen)
    {
        // Fills both arrays in step, so that entry n of "tiefen" belongs to row n. A root A with
        // children B and C, followed by a root D, gives A, B, C, D with the depths 0, 1, 1, 0.
        for (int z = 0; z < m->rowCount(eltern); ++z) {
            QJsonArray zeile;
            for (int s = 0; s < m->columnCount(eltern); ++s) zeile << m->index(z, s, eltern).data().toString();
            zeilen << zeile;
            tiefen << tiefe;
            // By the convention of Qt's item models the children hang on the first column, so the
            // others are not asked.
            const QModelIndex kind = m->index(z, 0, eltern);
            if (m->hasChildren(kind)) sammle_zeilen(m, kind, tiefe + 1, zeilen, tiefen);
        }
    }

    static QJsonObject tabelle(QWidget* w)
    {
        auto* sicht = qobject_cast<QAbstractItemView*>(w);
        if (!sicht || !sicht->model()) return fehler(QStringLiteral("'%1' ist keine Tabelle").arg(w->objectName()));
        // Reads the model as the view has it: a sorting or filtering proxy shows its own order and
        // rows, and collapsed branches are included.
        const QAbstractItemModel* m = sicht->model();
        QJsonArray koepfe;
        for (int s = 0; s < m->columnCount(); ++s) koepfe << m->headerData(s, Qt::Horizontal).toString();
        QJsonArray zeilen, tiefen;
        sammle_zeilen(m, {}, 0, zeilen, tiefen);
        return gut({{QStringLiteral("koepfe"), koepfe}, {QStringLiteral("zeilen"), zeilen}, {QStringLiteral("tiefen"), tiefen}});
    }

    // The first cell of the text, depth first through the rows and their
    // children (a tree's items); with "anfang" a cell that begins with it,
    // with "auch" only in a row that has a cell of that text as well.
    static QModelIndex finde_zelle(const QAbstractItemModel* m, const QModelIndex& eltern, const QString& text, bool anfang,
                                   const QString& auch)
    {
        for (int z = 0; z < m->rowCount(eltern); ++z) {
            // With "auch", a row first has to prove that one of its cells equals that text. For
            // the rows (A, x) and (A, y), "A" with "auch" y skips the first and returns the cell A
            // of the second.
            bool zweite = auch.isEmpty();
            for (int s = 0; !zweite && s < m->columnCount(eltern); ++s) zweite = m->index(z, s, eltern).data().toString() == auch;
            for (int s = 0; zweite && s < m->columnCount(eltern); ++s) {
                const QModelIndex index = m->index(z, s, eltern);
                const QString zelle = index.data().toString();
                // Exact and beginning matches rank equally when "anfang" is set, and the first in
                // row order wins: "Netz 1" hits "Netz 10" if that stands earlier.
                if (zelle == text || (anfang && zelle.startsWith(text))) return index;
            }
            // Children are searched even if their parent row failed the test for "auch", since
            // that test applies to each row on its own.
            const QModelIndex kind = m->index(z, 0, eltern);
            if (m->hasChildren(kind))
                if (const QModelIndex treffer = finde_zelle(m, kind, text, anfang, auch); treffer.isValid()) return treffer;
        }
        return {};
    }

    // Chooses the first row with a cell of the text, as a click (or a double
    // click or an activation) on that cell; later, as a click is.
    static QJsonObject zeile(QWidget* w, const QJsonObject& b)
    {
        auto* sicht = qobject_cast<QAbstractItemView*>(w);
        if (!sicht || !sicht->model()) return fehler(QStringLiteral("'%1' ist keine Tabelle").arg(w->objectName()));
        const QString text = b.value(QStringLiteral("text")).toString();
        // The index has to outlive changes to the model, because selecting the row runs slots and
        // the signal follows later from the event loop. A plain QModelIndex must not be kept that
        // long.
        QPersistentModelIndex index(finde_zelle(sicht->model(), {}, text, b.value(QStringLiteral("anfang")).toBool(),
                                                            b.value(QStringLiteral("auch")).toString()));
        if (!index.isValid()) return fehler(QStringLiteral("keine Zeile mit '%1' in %2").arg(text, w->objectName()));
        // "spalte": the cell of that row under the column whose header begins with it.
        if (const QString spalte = b.value(QStringLiteral("spalte")).toString(); !spalte.isEmpty()) {
            const QAbstractItemModel* m = sicht->model();
            int treffer = -1;
            for (int s = 0; treffer < 0 && s < m->columnCount(index.parent()); ++s)
                if (m->headerData(s, Qt::Horizontal).toString().startsWith(spalte)) treffer = s;
            if (treffer < 0) return fehler(QStringLiteral("keine Spalte '%1' in %2").arg(spalte, w->objectName()));
            // Stays in the found row and under the same parent; only the column changes.
            index = m->index(index.row(), treffer, index.parent());
        }
        // Selection happens immediately, so the slots for it have finished before the timer emits
        // the signal.
        sicht->setCurrentIndex(index);
        const QString signal = b.value(QStringLiteral("signal")).toString();
        QPointer<QAbstractItemView> ziel(sicht);
        QTimer::singleShot(0, sicht, [ziel, index, signal] {
            // View or row may have gone in the meantime, for example when the selection reloaded
            // the model. Then nothing is emitted, although the answer was "ok".
            if (!ziel || !index.isValid()) return;
            if (signal == QLatin1String("doppelklick")) {
                // As the view's own double click: activated follows unless the style activates on one click.
                emit ziel->doubleClicked(index);
                // The slots of doubleClicked may have removed the row, so the index is tested
                // again.
                if (index.isValid() && !ziel->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, ziel))
                    emit ziel->activated(index);
            } else if (signal == QLatin1String("aktiviert"))
                emit ziel->activated(index);
            else if (signal == QLatin1String("bearbeite"))
                // The cell's editor, as the view's double-click edit trigger opens it.
                ziel->edit(index);
            else
                emit ziel->clicked(index);
        });
        // With "spalte" this is the text of the cell in that column, not the text searched for.
        return gut({{QStringLiteral("text"), index.data().toString()}});
    }

    // The series of a chart view: each one's name and its number of points
    // (of sets for bars, of slices for a pie).
    static QJsonObject diagramm(QWidget* w)
    {
        auto* sicht = qobject_cast<QtCharts::QChartView*>(w);
        if (!sicht || !sicht->chart()) return fehler(QStringLiteral("'%1' ist kein Diagramm").arg(klassenname(w)));
        QJsonArray reihen;
        for (QtCharts::QAbstractSeries* r : sicht->chart()->series()) {
            // Stays 0 for a kind of series not handled below, such as an area series.
            int punkte = 0;
            if (auto* xy = qobject_cast<QtCharts::QXYSeries*>(r))
                punkte = xy->count();
            else if (auto* balken = qobject_cast<QtCharts::QAbstractBarSeries*>(r))
                for (QtCharts::QBarSet* satz : balken->barSets()) punkte += satz->count();
            else if (auto* torte = qobject_cast<QtCharts::QPieSeries*>(r))
                punkte = torte->count();
            reihen << QJsonObject{{QStringLiteral("name"), r->name()}, {QStringLiteral("punkte"), punkte}};
        }
        return gut({{QStringLiteral("reihen"), reihen}});
    }

    // An entry of a widget's own pop-up menu, as "Gruppe/Eintrag": the menu
    // of the widget (a button with a menu) or of its first button with one.
    static QJsonObject kurzmenue(QWidget* w, const QJsonObject& b)
    {
        // The widget's own menu has priority, then its push buttons and last its tool buttons. The
        // tests for an empty pointer keep the first menu found.
        QMenu* menue = nullptr;
        if (auto* knopf = qobject_cast<QPushButton*>(w)) menue = knopf->menu();
        if (auto* knopf = qobject_cast<QToolButton*>(w); knopf && !menue) menue = knopf->menu();
        for (QPushButton* knopf : w->findChildren<QPushButton*>())
            if (!menue && knopf->menu()) menue = knopf->menu();
        for (QToolButton* knopf : w->findChildren<QToolButton*>())
            if (!menue && knopf->menu()) menue = knopf->menu();
        if (!menue) return fehler(QStringLiteral("'%1' hat kein Kurzmenü").arg(w->objectName()));
        const QStringList pfad = b.value(QStringLiteral("pfad")).toString().split(QLatin1Char('/'));
        for (int i = 0; i < pfad.size(); ++i) {
            // Menus that are filled on demand do it on this signal, and the menu never really
            // opens here. It must precede actions(), and it is repeated for each submenu on the
            // path.
            emit menue->aboutToShow();
            QAction* treffer = nullptr;
            QStringList da;
            for (QAction* a : menue->actions()) {
                if (a->isSeparator()) continue;
                da << ohne_kuerzel(a->text());
                if (!treffer && ohne_kuerzel(a->text()) == pfad[i]) treffer = a;
            }
            if (!treffer)
                return fehler(QStringLiteral("kein Eintrag '%1' im Kurzmenü von %2: [%3]")
                                  .arg(pfad[i], w->objectName(), da.join(QLatin1String("|"))));
            // All parts but the last have to name a submenu; only the last one is triggered.
            if (i + 1 < pfad.size()) {
                if (!treffer->menu()) return fehler(QStringLiteral("'%1' ist kein Untermenü").arg(pfad[i]));
                menue = treffer->menu();
                continue;
            }
            if (!treffer->isEnabled()) return fehler(QStringLiteral("Eintrag '%1' ist gesperrt").arg(pfad.join('/')));
            // Triggers the action without showing the pop-up, after the answer has gone out.
            QTimer::singleShot(0, treffer, &QAction::trigger);
        }
        return gut();
    }

    // "Netzdaten/Neu": the menu bar's menus and their entries, without "&".
    static QJsonObject menue(const QJsonObject& b)
    {
        const QStringList pfad = b.value(QStringLiteral("pfad")).toString().split(QLatin1Char('/'));
        // A modal dialog keeps the user from the menu bar.
        if (const QWidget* modal = QApplication::activeModalWidget())
            return fehler(QStringLiteral("modaler Dialog %1 offen").arg(klassenname(modal)));
        // menuWidget() is asked because menuBar() would create an empty bar in a window that has
        // none.
        QMenuBar* leiste = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* haupt = qobject_cast<QMainWindow*>(w); haupt && haupt->isVisible() && haupt->menuWidget())
                leiste = qobject_cast<QMenuBar*>(haupt->menuWidget());
        if (!leiste) return fehler(QStringLiteral("keine Menüleiste"));
        QList<QAction*> aktionen = leiste->actions();
        for (int i = 0; i < pfad.size(); ++i) {
            QAction* treffer = nullptr;
            QStringList da;
            // An entry with "/" in its text ("Netze FNN/ZEL Format") takes the following parts along.
            int bis = i;
            for (QAction* a : aktionen) {
                if (a->isSeparator()) continue;
                da << ohne_kuerzel(a->text());
                // Tries the remaining parts joined in growing length. For "Export/Netze FNN/ZEL
                // Format" and i = 1, k = 2 gives "Netze FNN/ZEL Format". A visible entry replaces
                // an earlier hit, while a hidden one is taken only as long as there is none.
                for (int k = i; k < pfad.size(); ++k)
                    if (ohne_kuerzel(a->text()) == pfad.mid(i, k - i + 1).join(QLatin1Char('/')) &&
                        (a->isVisible() || treffer == nullptr)) {
                        treffer = a;
                        bis = k;
                    }
            }
            // Jumps over the parts the entry has used up, so the test for further parts below
            // counts from its end. Without a hit, bis still equals i and the error names the right
            // part.
            i = bis;
            if (!treffer)
                return fehler(QStringLiteral("kein Menüeintrag '%1' in [%2]").arg(pfad[i], da.join(QLatin1String("|"))));
            if (i + 1 < pfad.size()) {
                if (!treffer->menu()) return fehler(QStringLiteral("'%1' ist kein Menü").arg(pfad[i]));
                // A menu fills itself before it shows.
                emit treffer->menu()->aboutToShow();
                // The entries are fetched after aboutToShow, since the signal may just have
                // replaced them.
                aktionen = treffer->menu()->actions();
                continue;
            }
            if (!treffer->isEnabled()) return fehler(QStringLiteral("Menüeintrag '%1' ist gesperrt").arg(pfad.join('/')));
            QTimer::singleShot(0, treffer, &QAction::trigger);
        }
        return gut();
    }

    // The menu bar as "Menü/Eintrag" lines, to find a command's path.
    static QJsonObject menues()
    {
        QStringList zeilen;
        // A std::function, because the lambda calls itself for submenus. It captures by reference,
        // which is fine as it does not outlive this method.
        std::function<void(QMenu*, const QString&)> gehe = [&](QMenu* m, const QString& vor) {
            emit m->aboutToShow();
            for (QAction* a : m->actions()) {
                if (a->isSeparator()) continue;
                const QString pfad = vor + QLatin1Char('/') + ohne_kuerzel(a->text());
                // The mark for a disabled entry is added to the line only, not to pfad, so the
                // lines of a submenu do not carry it. A client cuts it off before using the line
                // as a path for "menue".
                zeilen << pfad + (a->isEnabled() ? QString() : QStringLiteral(" (gesperrt)"));
                if (a->menu()) gehe(a->menu(), pfad);
            }
        };
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* haupt = qobject_cast<QMainWindow*>(w); haupt && haupt->isVisible())
                if (auto* leiste = qobject_cast<QMenuBar*>(haupt->menuWidget()))
                    for (QAction* a : leiste->actions())
                        if (a->menu()) gehe(a->menu(), ohne_kuerzel(a->text()));
        return gut({{QStringLiteral("eintraege"), QJsonArray::fromStringList(zeilen)}});
    }

    // The file dialog in front takes the file and closes as with "Öffnen"/"Speichern".
    static QJsonObject dateiwahl(const QJsonObject& b)
    {
        QFileDialog* dialog = nullptr;
        for (QWidget* w : oberste_fenster())
            if ((dialog = qobject_cast<QFileDialog*>(w))) break;
        if (!dialog) return fehler(QStringLiteral("kein Dateidialog"));
        const QString datei = b.value(QStringLiteral("datei")).toString();
        const QString titel = dialog->windowTitle();
        // The dialog may be closed by other means before the timer fires; the guarded pointer then
        // turns the step into nothing.
        QPointer<QFileDialog> ziel(dialog);
        QTimer::singleShot(0, dialog, [ziel, datei] {
            if (!ziel) return;
            // As typed: the full path in the name field, then "Öffnen".
            if (auto* feld = ziel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                feld->setText(datei);
            else
                ziel->selectFile(datei);
            // accept() is protected in QFileDialog and is therefore called by name through the
            // meta-object. As it is virtual, the dialog's own checks of the file name still run.
            QMetaObject::invokeMethod(ziel, "accept");
        });
        return gut({{QStringLiteral("titel"), titel}});
    }

    // The CA certificates of a PEM file join the program's default SSL
    // configuration, so that its requests trust a test server's certificate.
    static QJsonObject vertraue_zertifikat(const QJsonObject& b)
    {
        const QString datei = b.value(QStringLiteral("datei")).toString();
        QFile pem(datei);
        if (!pem.open(QIODevice::ReadOnly)) return fehler(QStringLiteral("Zertifikat nicht lesbar: %1").arg(datei));
        const QList<QSslCertificate> zertifikate = QSslCertificate::fromData(pem.readAll(), QSsl::Pem);
        if (zertifikate.isEmpty()) return fehler(QStringLiteral("kein Zertifikat in %1").arg(datei));
        // This is a copy, so the extended configuration has to be set as the default again.
        // Requests that bring a configuration of their own are not affected.
        QSslConfiguration konf = QSslConfiguration::defaultConfiguration();
        konf.addCaCertificates(zertifikate);
        QSslConfiguration::setDefaultConfiguration(konf);
        return gut({{QStringLiteral("anzahl"), zertifikate.size()}});
    }

    // The message box in front, or a click on one of its buttons.
    static QJsonObject box(const QJsonObject& b)
    {
        // Without "knopf" the command only reports the box. With it, the click is posted and the
        // answer still describes the box as it was before. An unknown button text is an error and
        // leaves the box open.
        QMessageBox* box = nullptr;
        for (QWidget* w : oberste_fenster())
            if ((box = qobject_cast<QMessageBox*>(w))) break;
        if (!box) return gut({{QStringLiteral("da"), false}});
        QJsonArray knoepfe;
        for (QAbstractButton* k : box->buttons()) knoepfe << ohne_kuerzel(k->text());
        const QString antwort = ohne_kuerzel(b.value(QStringLiteral("knopf")).toString());
        if (!antwort.isEmpty()) {
            QAbstractButton* gewaehlt = nullptr;
            for (QAbstractButton* k : box->buttons())
                if (ohne_kuerzel(k->text()) == antwort) gewaehlt = k;
            if (!gewaehlt) return fehler(QStringLiteral("kein Knopf '%1' in '%2'").arg(antwort, box->text()));
            QTimer::singleShot(0, gewaehlt, &QAbstractButton::click);
        }
        return gut({{QStringLiteral("da"), true},
                    {QStringLiteral("titel"), box->windowTitle()},
                    {QStringLiteral("text"), box->text()},
                    {QStringLiteral("knoepfe"), knoepfe}});
    }

    static QJsonObject bild(const QJsonObject& b)
    {
        const QList<QWidget*> fenster = fenster_fuer(b);
        if (fenster.isEmpty()) return fehler(QStringLiteral("kein Fenster für das Bild"));
        // With a name or a class, only that element of the window.
        QWidget* ziel = fenster.front();
        // The mere presence of a key counts, so an empty name leads to the error from finde() and
        // not to a picture of the whole window.
        if (b.contains(QStringLiteral("name")) || b.contains(QStringLiteral("klasse"))) {
            QString fehlertext;
            ziel = finde(b, &fehlertext);
            if (!ziel) return fehler(fehlertext);
        }
        const QString datei = b.value(QStringLiteral("datei")).toString();
        // Creates missing folders, because save() does not.
        QDir().mkpath(QFileInfo(datei).absolutePath());
        // grab() renders the widget itself, so windows lying over it do not appear. The file
        // suffix determines the image format, and an unknown one ends in this error.
        if (!ziel->grab().save(datei)) return fehler(QStringLiteral("Bild nicht gespeichert: %1").arg(datei));
        return gut();
    }

    QLocalServer fserver;
    // Filled by the event filter in the order of showing and returned whole by "protokoll".
    // Nothing empties the two lists, so a client compares with what it has already read.
    QStringList fmeldungen;
    QStringList ffenster;
};

// Only a socket path in a folder of the user's own that no one else may enter.
bool ist_privater_ordner(const QString& pfad)
{
    // Checks the folder directly above the socket. lstat() does not follow a symbolic link, so a
    // link in place of the folder fails the directory test. The owner must be the effective user,
    // and no bit for group or others may be set: 0700 & 077 is 0 and passes, 0750 & 077 is 050 and
    // fails. An empty path or a failing lstat() gives false.
    struct stat info {};
    const QByteArray ordner = QFile::encodeName(QFileInfo(pfad).absolutePath());
    return !pfad.isEmpty() && ::lstat(ordner.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

}  // namespace

// Entry point for Qt, which calls create() with the name of each requested plugin. It returns null
// for a foreign name, a missing variable or an unsuitable folder, and otherwise a listening
// CFernsteuerung without a parent, which the caller then owns.
class CFernsteuerungPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "fernsteuerung.json")
public:
    QObject* create(const QString& name, const QString&) override
    {
        if (name.compare(QLatin1String("orvestafernsteuerung"), Qt::CaseInsensitive) != 0) return nullptr;
        // Only this process listens: a program it starts (bna_sender) loads
        // the plugins too and would take the socket over.
        if (!qEnvironmentVariableIsSet("ORVESTA_FERNSTEUERUNG")) return nullptr;
        // Has to be read before the variable is removed. A second create() in the same process
        // finds it gone and returns null.
        const QString pfad = qEnvironmentVariable("ORVESTA_FERNSTEUERUNG");
        qunsetenv("ORVESTA_FERNSTEUERUNG");
        if (!ist_privater_ordner(pfad)) {
            qWarning("Fernsteuerung: ORVESTA_FERNSTEUERUNG fehlt oder liegt nicht in einem privaten Ordner");
            return nullptr;
        }
        return new CFernsteuerung(pfad);
    }
};

#include "fernsteuerung_plugin.moc"
