// The stand-in web service as a program: serves on 127.0.0.1 until stopped, for trying the
// client by hand. Usage: soap_standin [port] (default 9000); user "demo", password "demo".
#include "soap_standin.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const quint16 port = argc > 1 ? quint16(QByteArray(argv[1]).toUShort()) : quint16(9000);
    SoapStandIn standin;
    standin.set_credentials(QStringLiteral("demo"), QStringLiteral("demo"));
    standin.set_default(QStringLiteral("getUserData"),
                        StandInReply::answer("<username>demo</username>"
                                             "<subExpireDate>12-31-2030</subExpireDate>"));
    standin.set_default(QStringLiteral("getTag"),
                        StandInReply::list({"<tagId>2</tagId><tagDescr>Law Dispatch</tagDescr>",
                                            "<tagId>3</tagId><tagDescr>Fire Dispatch</tagDescr>"}));
    if (!standin.start(port)) {
        QTextStream(stderr) << "Cannot listen on 127.0.0.1:" << port << '\n';
        return 1;
    }
    QTextStream(stdout) << "Serving " << standin.endpoint() << Qt::endl;
    return app.exec();
}
