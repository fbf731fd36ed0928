// Reads drawings and expands their things, loops, expressions and materials into plain SVG, leaving only
// what the layout needs: names, frames, motions and views.
#pragma once

#include <filesystem>
#include <functional>
#include <list>
#include <pugixml.hpp>

#include "bake/expression.h"

namespace mg::bake {

/// Gradients, filters and clips as SVG text, under ids made from that text.
class Definitions {
public:
    std::string add(pugi::xml_node definition);
    /// A "defs" element with everything that the SVG text refers to.
    std::string usedBy(std::string_view svg) const;

private:
    std::map<std::string, std::string> byId_;
};

std::string textOf(pugi::xml_node node);

class Expander {
public:
    Scope& variables() { return globals_; }
    /// Takes in a file's things, materials, items, variables and scenes. A later thing replaces an earlier
    /// one.
    void read(const std::filesystem::path& file);
    /// Every scene read so far, expanded.
    pugi::xml_document scenes();
    const Definitions& definitions() const { return definitions_; }

private:
    struct File {
        std::filesystem::path path;
        std::string text;
        pugi::xml_document document;
    };
    /// A use of a thing, from which its slots take their content.
    struct Call {
        pugi::xml_node use;
        const Scope* scope;
        const Call* outer;
    };
    struct Place {
        Scope& scope;
        Dice& dice;
        const Call* call = nullptr;
    };

    void declareItems(pugi::xml_node item, Place place);
    void expandChildren(pugi::xml_node from, pugi::xml_node into, Place place);
    void expand(pugi::xml_node from, pugi::xml_node into, Place place);
    void expandElement(pugi::xml_node from, pugi::xml_node into, Place place);
    void expandLoop(pugi::xml_node loop, pugi::xml_node into, Place place);
    void expandSlot(pugi::xml_node slot, pugi::xml_node into, Place place);
    void expandThing(pugi::xml_node thing, pugi::xml_node use, pugi::xml_node into, Place place);
    void expandSurface(pugi::xml_node use, pugi::xml_node into, Place place);
    void expandIcon(pugi::xml_node use, pugi::xml_node into, Place place);
    void define(pugi::xml_node definition, Place place);
    /// Adds the element inside a group for each finish. Attributes for which `taken` holds are left out.
    pugi::xml_node open(const char* tag, pugi::xml_node from, pugi::xml_node into, Place place,
                        const std::function<bool(const std::string&)>& taken = {});
    std::string resolve(const std::string& attribute, std::string text, const Scope& scope);
    std::string material(std::vector<std::string> words);
    std::string value(pugi::xml_attribute attribute, Place place);
    bool wanted(pugi::xml_node element, Place place);
    std::string whereIs(pugi::xml_node node) const;

    std::list<File> files_;
    std::map<std::string, pugi::xml_node> things_, materials_, items_;
    std::vector<pugi::xml_node> scenes_;
    std::map<std::vector<std::string>, std::string> mixed_;
    Scope globals_;
    Definitions definitions_;
    Calculator calculator_;
};

}  // namespace mg::bake
