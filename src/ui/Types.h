/*
 * Declares the toolkit's classes without defining them and gives the display objects shared
 * pointer aliases, so headers can refer to each other's types without including each other.
 */
#pragma once
// Names every part of the toolkit shares: the object kinds and their shared pointers.
#include <memory>

#include "engine/Math.h"

namespace ui {

using engine::Color;
using engine::Matrix2D;
using engine::Rect;
using engine::Vector2;

// A declaration is enough for pointers, references and signatures; code that creates an object or
// calls its members must include the class's own header.
class GObject;
class GComponent;
class GImage;
class GGraph;
class GTextField;
class GRichTextField;
class GTextInput;
class GLoader;
class GButton;
class GLabel;
class GProgressBar;
class GComboBox;
class GList;
class GMovieClip;
class GGroup;
class GRoot;
// Like GRoot, the names from here on have no shared pointer alias below; packages, for one, are
// held by unique_ptr in the package registry.
class Controller;
class Transition;
class ScrollPane;
class UIPackage;
struct PackageItem;

using GObjectPtr = std::shared_ptr<GObject>;
using GComponentPtr = std::shared_ptr<GComponent>;
using GImagePtr = std::shared_ptr<GImage>;
using GGraphPtr = std::shared_ptr<GGraph>;
using GTextFieldPtr = std::shared_ptr<GTextField>;
using GRichTextFieldPtr = std::shared_ptr<GRichTextField>;
using GTextInputPtr = std::shared_ptr<GTextInput>;
using GLoaderPtr = std::shared_ptr<GLoader>;
using GButtonPtr = std::shared_ptr<GButton>;
using GLabelPtr = std::shared_ptr<GLabel>;
using GProgressBarPtr = std::shared_ptr<GProgressBar>;
using GComboBoxPtr = std::shared_ptr<GComboBox>;
using GListPtr = std::shared_ptr<GList>;
using GMovieClipPtr = std::shared_ptr<GMovieClip>;
using GGroupPtr = std::shared_ptr<GGroup>;

}  // namespace ui
