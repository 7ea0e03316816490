#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace kromvi {

class ApplicationService;

// org.freedesktop.Application on the service's object.
class FreedesktopApplicationAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

  public:
    explicit FreedesktopApplicationAdaptor(ApplicationService* service);

  public slots:
    void Activate(const QVariantMap& platform_data);
    void ActivateAction(const QString& action_name, const QVariantList& parameter,
                        const QVariantMap& platform_data, const QDBusMessage& message);
    void Open(const QStringList& uris, const QVariantMap& platform_data,
              const QDBusMessage& message);

  private:
    ApplicationService* service_;
};

// org.kromvi.Kromvi1: a pick whose code is the answer.
class KromviAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kromvi.Kromvi1")

  public:
    explicit KromviAdaptor(ApplicationService* service);

  public slots:
    // The answer goes when the pick has ended; the return value here is never sent.
    QString Pick(const QString& format, const QDBusMessage& message);

  private:
    ApplicationService* service_;
};

} // namespace kromvi
