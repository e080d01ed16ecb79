#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <zav_link/zav_link.h>

// Interface language: 1 English, 2 simplified Chinese, 3 traditional Chinese.
using LanguageType = int;
inline constexpr LanguageType LanguageEnglish = 1;
inline constexpr LanguageType LanguageSimplifiedChinese = 2;
inline constexpr LanguageType LanguageTraditionalChinese = 3;

// Holds the interface language, installs its embedded string table as the framework's
// translations, and refreshes every registered label, image, toggle and button on a change.
// Message thread only.
class LanguageManager : public Singleton<LanguageManager>
{
public:
    // A picture (image, toggle or button) that follows the language: told the new language's
    // picture suffix on every change.
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void languageChanged (const juce::String& pictureSuffix) = 0;
    };

    LanguageManager() = default;
    ~LanguageManager() override = default;

    // Stores the type and, for 1, 2 and 3, installs that language's table. Refreshes nothing.
    void setType (LanguageType newType);
    LanguageType getType() const noexcept { return type; }

    // "_CN_png", "_FT_png" or "_png" for the current type.
    juce::String getImageSuffix() const;

    // Re-translates registered labels and reloads the registered pictures.
    void updateCurrentLanguage();

    void addLabel (juce::Label* label);
    void removeLabel (juce::Label* label);
    // Registers the direct Label children with a non-empty name, then refreshes.
    void addChildLabel (juce::Component* parent);
    void removeChildLabel (juce::Component* parent);

    // Images, toggles and buttons are refreshed in that order, before the labels.
    void addImage (Listener* image) { images.addIfNotAlreadyThere (image); }
    void removeImage (Listener* image) { images.removeAllInstancesOf (image); }
    void addToggle (Listener* toggle) { toggles.addIfNotAlreadyThere (toggle); }
    void removeToggle (Listener* toggle) { toggles.removeAllInstancesOf (toggle); }
    void addButton (Listener* button) { buttons.addIfNotAlreadyThere (button); }
    void removeButton (Listener* button) { buttons.removeAllInstancesOf (button); }

    int getNumLabels() const noexcept { return labels.size(); }
    bool isRegistered (juce::Label* label) const { return labels.contains (label); }

    // Name of the embedded string table of a language ("" for other types).
    static const char* tableResourceName (LanguageType language);

    const juce::String suffixCN { "_CN" };
    const juce::String suffixFT { "_FT" };

private:
    void refreshLabel (juce::Label& label) const;

    juce::Array<juce::Label*> labels;
    juce::Array<Listener*> images;
    juce::Array<Listener*> toggles;
    juce::Array<Listener*> buttons;

public:
    LanguageType type = LanguageEnglish;
};
