#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>

// The custom shipping calendar of a supplier line, kept as XML with the item's planning data:
//
//     <EKBILGILER><YUKLEMEGUNLERI><GUNLUK><GUN DEGER="1" SAAT="09:00"/>...</GUNLUK></YUKLEMEGUNLERI></EKBILGILER>
//
// Each class is a typed view of one element. Reading a child that is missing adds it to the loaded copy, which is
// never saved: what is stored does not change.

namespace talvoren {

class TXMLNode {
public:
    TXMLNode(std::shared_ptr<pugi::xml_document> document, pugi::xml_node node)
        : document_{std::move(document)}, node_{node} {}

protected:
    /// The first child of the name, added when there is none.
    pugi::xml_node child(const char* name) const;

    std::shared_ptr<pugi::xml_document> document_;
    pugi::xml_node node_;
};

/// One shipping day.
class TXMLGUNType : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    /// The day of the week, Sunday being 0. EConvertError when the attribute is missing or no integer.
    int DEGER() const;
    void SetDEGER(int value);
    std::string SAAT() const;
    void SetSAAT(std::string_view value);
};

class TXMLGUNLUKType : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    int Count() const;
    /// From 0, in the document's order. EListError outside the list.
    TXMLGUNType GUN(int index) const;
    TXMLGUNType Add();
    /// Before the day of the index; at the end for the index of Count.
    TXMLGUNType Insert(int index);

private:
    pugi::xml_node day(int index) const;
};

class TXMLYUKLEMEGUNLERIType : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    TXMLGUNLUKType GUNLUK() const;
};

class TXMLEKBILGILERType : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    TXMLYUKLEMEGUNLERIType YUKLEMEGUNLERI() const;
};

/// The document element of the XML text. EConvertError, with the parser's reason and place, for a text that is not
/// well-formed.
TXMLEKBILGILERType GetEKBILGILER(std::string_view text);

} // namespace talvoren
