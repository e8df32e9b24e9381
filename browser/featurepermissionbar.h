// The bar that slides in over a web view when a page asks for a feature
// (notifications, position, microphone, camera, mouse lock) and reports the
// user's answer.
#pragma once

#include <QUrl>
#include <QWebEnginePage>
#include <QWidget>

class QLabel;

class FeaturePermissionBar : public QWidget {
    Q_OBJECT
public:
    // parent: the view over whose top edge the bar is shown.
    explicit FeaturePermissionBar(QWidget* parent);

    void askPermission(const QUrl& securityOrigin, QWebEnginePage::Feature feature);

    static QString featureText(QWebEnginePage::Feature feature);

signals:
    void featurePermissionProvided(const QUrl& securityOrigin, QWebEnginePage::Feature feature,
                                   QWebEnginePage::PermissionPolicy policy);

private slots:
    void permissionDenied();
    void permissionGranted();
    void permissionUnknown();

private:
    QWebEnginePage::Feature ffeature = QWebEnginePage::Notifications;
    QLabel* fmessage = nullptr;
    QUrl fsecurity_origin;
};
