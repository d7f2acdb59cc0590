#include "standin_description.h"

#include <QList>
#include <QPair>

namespace {

// The service's methods in the order of their indexes, with their request parameters.
const QList<QPair<QString, QStringList>>& parameter_table() {
    // Built on the first call and shared by reference from then on. The row order is also the
    // order of the operations in the description. The rows leave out authInfo because
    // standin_description appends it to each method itself.
    static const QList<QPair<QString, QStringList>> table = {
        {"getTrsTalkgroups", {"sid", "tgCid", "tgTag", "tgDec"}},
        {"getTrsTalkgroupCats", {"sid"}},
        {"getTrsDetails", {"sid"}},
        {"getTrsBySysid", {"sysid"}},
        {"getTrsSites", {"sid"}},
        {"getStatesByList", {"request"}},
        {"getCountiesByList", {"request"}},
        {"getTag", {"id"}},
        {"getMode", {"mode"}},
        {"getTrsType", {"id"}},
        {"getTrsFlavor", {"id"}},
        {"getTrsVoice", {"id"}},
        {"getCountryList", {}},
        {"getCountryInfo", {"coid"}},
        {"getStateInfo", {"stid"}},
        {"getCountyInfo", {"ctid"}},
        {"getAgencyInfo", {"aid"}},
        {"getSubcatFreqs", {"scid"}},
        {"searchCountyFreq", {"ctid", "freq", "tone"}},
        {"searchStateFreq", {"stid", "freq", "tone"}},
        {"searchMetroFreq", {"mid", "freq", "tone"}},
        {"getCountyFreqsByTag", {"ctid", "tag"}},
        {"getAgencyFreqsByTag", {"aid", "tag"}},
        {"getMetroArea", {"mid"}},
        {"getZipcodeInfo", {"zipcode"}},
        {"fccGetCallsign", {"callsign"}},
        {"fccGetRadioServiceCode", {"code"}},
        {"fccGetProxCallsigns", {"lat", "lon", "range"}},
        {"getUserData", {}},
    };
    return table;
}

// Every part is typed xsd:string, authInfo included, although the schema defines a complex type of
// that name. Names go in without XML escaping, so they must hold no markup characters.
QByteArray message(const QString& name, const QStringList& parts) {
    QByteArray out = "<message name=\"" + name.toUtf8() + "\">";
    for (const QString& p : parts)
        out += "<part name=\"" + p.toUtf8() + "\" type=\"xsd:string\"/>";
    return out + "</message>\n";
}

} // namespace

QStringList standin_parameters(const QString& method) {
    for (const auto& entry : parameter_table())
        if (entry.first == method) return entry.second;
    // An unknown method gives the same empty list as one that takes no parameters, such as
    // getCountryList, so the result alone cannot tell them apart.
    return {};
}

QByteArray standin_description(const DescriptionOptions& o) {
    const QByteArray ns = kStandInNamespace;
    // The password element starts out with type before name, while username is name first either
    // way. With the swap on, the description therefore holds both attribute orders.
    QByteArray auth_elements[2] = {
        "<xsd:element name=\"username\" type=\"xsd:string\"/>",
        "<xsd:element type=\"xsd:string\" name=\"password\"/>",
    };
    if (!o.swap_element_attributes)
        auth_elements[1] = "<xsd:element name=\"password\" type=\"xsd:string\"/>";
    QByteArray out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" "
        "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" "
        "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
        "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" xmlns:tns=\"" +
        ns +
        "\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"" +
        ns +
        "\">\n"
        "<types><xsd:schema targetNamespace=\"" +
        ns +
        "\">\n"
        "<xsd:import namespace=\"http://schemas.xmlsoap.org/soap/encoding/\"/>\n"
        "<xsd:import namespace=\"http://schemas.xmlsoap.org/wsdl/\"/>\n"
        "<xsd:complexType name=\"authInfo\"><xsd:all>" +
        auth_elements[0] + auth_elements[1] +
        "<xsd:element name=\"appKey\" type=\"xsd:string\"/>"
        "<xsd:element name=\"version\" type=\"xsd:string\"/></xsd:all></xsd:complexType>\n"
        "<xsd:complexType name=\"TagArray\"><xsd:complexContent>"
        "<xsd:restriction base=\"SOAP-ENC:Array\"><xsd:attribute ref=\"SOAP-ENC:arrayType\" "
        "wsdl:arrayType=\"tns:Tag[]\"/></xsd:restriction></xsd:complexContent></xsd:complexType>\n"
        "</xsd:schema></types>\n";
    QByteArray port_ops, binding_ops;
    for (const auto& entry : parameter_table()) {
        const QString& m = entry.first;
        // Skipping before anything is appended drops the method from messages, portType and
        // binding together, so no operation is left pointing at an absent message.
        if (o.omit.contains(m)) continue;
        QStringList parts = entry.second;
        parts << "authInfo";
        out += message(m, parts);
        // The second copy has the same name and differs only in its last part: for getTag the
        // first lists id, authInfo and the second id, authInfo, extra.
        if (m == o.repeat_message) out += message(m, parts + QStringList{"extra"});
        out += message(m + "Response", {"return"});
        const QByteArray mb = m.toUtf8();
        port_ops += "<operation name=\"" + mb + "\">";
        if (m != o.no_documentation)
            port_ops += "<documentation>The " + mb + " method</documentation>";
        port_ops += "<input message=\"tns:" + mb + "\"/><output message=\"tns:" + mb +
                    "Response\"/></operation>\n";
        const QByteArray body = "<soap:body use=\"encoded\" namespace=\"" + ns +
                                "\" encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"/>";
        binding_ops += "<operation name=\"" + mb + "\"><soap:operation soapAction=\"" + ns + "#" +
                       mb + "\" style=\"rpc\"/><input>" + body + "</input><output>" + body +
                       "</output></operation>\n";
    }
    out += "<portType name=\"RRWsdlPortType\">\n" + port_ops + "</portType>\n";
    out += "<binding name=\"RRWsdlBinding\" type=\"tns:RRWsdlPortType\">"
           "<soap:binding style=\"rpc\" transport=\"http://schemas.xmlsoap.org/soap/http\"/>\n" +
           binding_ops + "</binding>\n";
    // The address is fixed text without a port, so it does not follow the port SoapStandIn::start
    // listens on.
    out += "<service name=\"RRWsdl\"><port name=\"RRWsdlPort\" binding=\"tns:RRWsdlBinding\">"
           "<soap:address location=\"http://127.0.0.1/soap2/index.php\"/></port></service>\n"
           "</definitions>\n";
    return out;
}
