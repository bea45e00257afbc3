// Rifle models built from primitives, skinned parts and buyable muzzles and sights; the button
// templates of the weapon rows.
#include "scenes/WeaponModels.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "customization/mu_CustomizationButton.h"
#include "customization/mu_CustomizationHeaderButton.h"
#include "customization/mu_WeaponCatButton.h"
#include "customization/mu_WeaponCustomization.h"
#include "customization/mu_WeaponListButton.h"
#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshThumbnail.h"
#include "platform/render/TextureLibrary.h"
#include "platform/ui/UiFactory.h"
#include "weapons/InAppWeaponTextureHandler.h"
#include "weapons/ModelEntryAnimation.h"
#include "weapons/WeaponData.h"
#include "weapons/WeaponSkins.h"
#include "weapons/WeaponsAsset.h"

namespace ls {
namespace {

// Describes rifles, muzzle devices and sights as lists of primitive pieces and registers what the
// weapon screens create by name. One list serves two ends: Part turns it into scene objects, and
// Thumbnail draws it as a button picture, so a change of shape shows in both. StoreModel builds a
// rifle with a fixed scope and a skin handler, while LoadoutModel leaves the scope off and hangs
// hidden, switchable parts on the rifle. RegisterTemplates is the way in and has to run before any
// of these names is asked for.
const Vec4 kMetal{0.18f, 0.19f, 0.21f, 1};
const Vec4 kGlass{0.35f, 0.55f, 0.65f, 1};

// The weapon's place in the game's one order; rifles later in it are longer and heavier.
int OrderOf(std::string_view name) {
  const auto& list = WeaponData::Shared().weaponsList;
  for (size_t n = 0; n < list.size(); ++n)
    if (list[n].name == name) return static_cast<int>(n);
  // Not in the list: StoreModel then gives no model, LoadoutModel falls back to the smallest
  // rifle.
  return -1;
}

// One piece of a model: its mesh where it sits on the model, and whether it wears the skin.
struct Piece {
  std::string name;
  std::shared_ptr<Mesh> mesh;
  // Relative to the middle of the rifle's body; the angles are in degrees.
  Vec3 pos, euler;
  Vec4 colour;
  // Left out of the lists below for metal and glass pieces, which keep their own colour.
  bool skinned = false;
};

// Hands back the renderer, so that BuildRifle can put a skin on it.
MeshRenderer* Part(Transform* parent, const Piece& p) {
  GameObject* go = GameObject::Create(p.name, parent);
  go->transform()->localPosition = p.pos;
  go->transform()->SetLocalEulerAngles(p.euler);
  auto* r = go->AddComponent<MeshRenderer>();
  r->mesh = p.mesh;
  r->material.color = p.colour;
  return r;
}

// A rifle lying along +x: stock, body, magazine, barrel; the skin goes on the stock and body.
std::vector<Piece> RiflePieces(int order, bool withScope, float* muzzleX = nullptr) {
  // Order 0 gives a body of 0.55 and a barrel of 0.6; order 5 gives k = 1.35, so 0.7425 and 0.81,
  // with the barrel radius grown from 0.022 to 0.042. A negative order would shrink the rifle, so
  // callers rule it out first.
  const float k = 1 + 0.07f * order;
  const float bodyLen = 0.55f * k, barrelLen = 0.6f * k, barrelR = 0.022f + 0.004f * order;
  // The body is centred on the origin and the rest is placed from its ends, so the pieces stay
  // joined at any length. The cylinders stand upright by default; 90 degrees about z lays them
  // along x.
  std::vector<Piece> p{
      {"Stock",
       meshes::Box({0.38f, 0.13f, 0.06f}),
       {-bodyLen * 0.5f - 0.17f, -0.03f, 0},
       {0, 0, -6},
       {1, 1, 1, 1},
       true},
      {"Body", meshes::Box({bodyLen, 0.1f, 0.07f}), {0, 0, 0}, {0, 0, 0}, {1, 1, 1, 1}, true},
      {"Grip",
       meshes::Box({0.05f, 0.14f, 0.05f}),
       {-bodyLen * 0.25f, -0.1f, 0},
       {0, 0, 14},
       {1, 1, 1, 1},
       true},
      {"Magazine",
       meshes::Box({0.08f, 0.12f + 0.01f * order, 0.05f}),
       {bodyLen * 0.1f, -0.1f, 0},
       {0, 0, 0},
       kMetal},
      {"Barrel",
       meshes::Cylinder(barrelR, barrelLen, 10),
       {bodyLen * 0.5f + barrelLen * 0.5f, 0.02f, 0},
       {0, 0, 90},
       kMetal},
  };
  // Tube and lens grow together: half the tube's added length is 0.01 for each order, the same as
  // the lens moves, so the lens stays just ahead of the tube's front.
  if (withScope) {
    p.push_back(
        {"Scope", meshes::Cylinder(0.035f, 0.32f + 0.02f * order, 10), {0.02f, 0.1f, 0}, {0, 0, 90}, kMetal});
    p.push_back(
        {"Lens", meshes::Cylinder(0.03f, 0.01f, 10), {0.19f + 0.01f * order, 0.1f, 0}, {0, 0, 90}, kGlass});
  }
  // The barrel starts at the body's front, so its tip is at 0.275 + 0.6 = 0.875 for order 0.
  if (muzzleX) *muzzleX = bodyLen * 0.5f + barrelLen;
  return p;
}

// What the callers need after building: the object to return, the renderers to re-skin and the
// point where muzzles attach.
struct Rifle {
  GameObject* root = nullptr;
  std::vector<Handle<MeshRenderer>> skinned;  // parts that wear the skin
  float muzzleX = 0;                          // where the barrel ends, along +x
};

// The piece list is made once, before the loop's first pass, and that call also fills in muzzleX.
Rifle BuildRifle(const std::string& name, int order, Transform* parent, bool withScope) {
  Rifle r;
  r.root = GameObject::Create(name, parent);
  for (const Piece& p : RiflePieces(order, withScope, &r.muzzleX)) {
    MeshRenderer* mr = Part(r.root->transform(), p);
    if (!p.skinned) continue;
    // A starting skin, so the rifle isn't bare before another is chosen.
    mr->material.texture = "skin_woodland";
    r.skinned.emplace_back(mr);
  }
  return r;
}

GameObject* StoreModel(std::string_view item, Transform* parent) {
  int order = OrderOf(item);
  // Tested before anything is created, so an unknown name leaves no stray object under `parent`.
  if (order < 0) return nullptr;
  Rifle r = BuildRifle(std::string(item), order, parent, true);
  auto* skins = r.root->AddComponent<InAppWeaponTextureHandler>();
  skins->meshRenderers = r.skinned;
  r.root->AddComponent<ModelEntryAnimation>();
  return r.root;
}

// Muzzle devices and sights: what each part looks like on the model, by its place in its category; a
// muzzle sits on a barrel ending at `x`.
std::vector<Piece> MuzzlePieces(int d, float x) {
  // Three shapes serve any number of parts: the fourth (d = 3) looks like the first. Each centre
  // is `x` plus half the piece's length, so its back meets the barrel's tip, and y = 0.02 is the
  // barrel's own axis. The can, 0.26 long, sits at x + 0.13.
  switch (d % 3) {
    case 0: return {{"Brake", meshes::Box({0.09f, 0.06f, 0.06f}), {x + 0.045f, 0.02f, 0}, {0, 0, 0}, kMetal}};
    case 1: return {{"Can", meshes::Cylinder(0.04f, 0.26f, 12), {x + 0.13f, 0.02f, 0}, {0, 0, 90}, kMetal}};
    default:
      return {{"Prongs",
               meshes::Cylinder(0.032f, 0.1f, 6),
               {x + 0.05f, 0.02f, 0},
               {0, 0, 90},
               {0.3f, 0.3f, 0.32f, 1}}};
  }
}

// Takes no offset, unlike the muzzles: the body's middle and its top, at y = 0.05, are the same
// for every rifle. The shapes repeat after three here as well.
std::vector<Piece> SightPieces(int d) {
  switch (d % 3) {
    case 0:
      return {{"Tube", meshes::Cylinder(0.035f, 0.36f, 12), {0.02f, 0.1f, 0}, {0, 0, 90}, kMetal},
              {"Lens", meshes::Cylinder(0.03f, 0.01f, 12), {0.2f, 0.1f, 0}, {0, 0, 90}, kGlass}};
    case 1:
      return {{"Dot", meshes::Box({0.07f, 0.06f, 0.05f}), {0.02f, 0.09f, 0}, {0, 0, 0}, kMetal},
              {"Glass",
               meshes::Box({0.01f, 0.04f, 0.04f}),
               {0.06f, 0.095f, 0},
               {0, 0, 0},
               {0.8f, 0.2f, 0.2f, 1}}};
    default:
      return {
          {"Frame", meshes::Box({0.1f, 0.07f, 0.06f}), {0.02f, 0.1f, 0}, {0, 0, 0}, {0.25f, 0.27f, 0.3f, 1}},
          {"Window", meshes::Box({0.012f, 0.05f, 0.045f}), {0.075f, 0.105f, 0}, {0, 0, 0}, kGlass}};
  }
}

// Puts the pieces under one object, so a whole device is shown or hidden by a single switch.
GameObject* PartObject(const std::string& name, Transform* parent, const std::vector<Piece>& pieces) {
  GameObject* go = GameObject::Create(name, parent);
  for (const Piece& p : pieces) Part(go->transform(), p);
  return go;
}

// The number in the name is the part's index, not its shape, so parts that share a shape still
// differ in name.
GameObject* MuzzleObject(int d, Transform* parent, float x) {
  return PartObject("Muzzle" + std::to_string(d), parent, MuzzlePieces(d, x));
}

GameObject* SightObject(int d, Transform* parent) {
  return PartObject("Sight" + std::to_string(d), parent, SightPieces(d));
}

// An item missing from the asset gives null. One found there but not in the game's order is still
// built, as order 0. There is no fixed scope here because sights are parts to choose.
GameObject* LoadoutModel(std::string_view item, Transform* parent) {
  const WeaponsAsset::WeaponsList* entry = WeaponsAsset::Shared().Find(item);
  if (!entry) return nullptr;
  int order = OrderOf(item);
  Rifle r = BuildRifle(std::string(item), order < 0 ? 0 : order, parent, false);
  r.root->AddComponent<ModelEntryAnimation>();
  // A rifle with nothing to customize carries no mu_WeaponCustomization, so a user of the model
  // can't count on finding one.
  if (entry->customization.empty()) return r.root;
  auto* custom = r.root->AddComponent<mu_WeaponCustomization>();
  custom->meshRenderers = r.skinned;
  for (size_t c = 0; c < entry->customization.size(); ++c) {
    const auto& plan = entry->customization[c];
    Customizations cat;
    cat.name = plan.name;
    cat.Id = plan.Id;
    cat.customizationSprite = plan.customizationSprite;
    cat.customizableType = plan.customizableType;
    // The camera pose is a child of the rifle, so it is given in the model's space and moves along
    // with it.
    GameObject* pose = GameObject::Create("CamTarget" + std::to_string(c), r.root->transform());
    pose->transform()->localPosition = plan.camPosition;
    pose->transform()->SetLocalEulerAngles(plan.camRotation);
    cat.camTargetPos = pose;
    // Stays at the rifle's origin, so the piece positions, written for the model, hold without
    // change.
    GameObject* holder = GameObject::Create(plan.name, r.root->transform());
    for (size_t d = 0; d < plan.parts.size(); ++d) {
      const auto& ps = plan.parts[d];
      WeaponCustomizationDetail part;
      part.name = ps.name;
      part.Id = ps.Id;
      part.btnTexture = ps.btnTexture;
      part.detail = ps.detail;
      part.buy = ps.buy;
      part.price = ps.price;
      part.buyOptions = ps.buyOptions;
      // Stays null for the other types, such as one that only changes the skin; such a part is
      // still listed, with its price and texture but no object.
      GameObject* obj = nullptr;
      if (plan.customizableType == CustomizableType::Muzzle)
        obj = MuzzleObject(static_cast<int>(d), holder->transform(), r.muzzleX);
      else if (plan.customizableType == CustomizableType::Sight)
        obj = SightObject(static_cast<int>(d), holder->transform());
      if (obj) {
        // All the muzzles share one spot, and so do the sights, so they start hidden and none
        // shows until it is switched on.
        obj->SetActive(false);
        part.customizeObject = obj;
      }
      cat.weaponCustomizationDetail.push_back(std::move(part));
    }
    // Moved in last, once its parts are filled, and in the asset's order.
    custom->weaponCustomization.push_back(std::move(cat));
  }
  return r.root;
}

// A list button: picture, name, border, and the lock and equipped marks.
template <class C>
GameObject* ListButton(const std::string& name, Transform* parent, Vec2 size, bool marks) {
  Button* b = UiFactory::MakeButton(name, parent, "", {0, 0}, {0, 0}, size, {0.14f, 0.17f, 0.22f, 0.95f});
  GameObject* go = b->gameObject();
  Transform* t = go->transform();
  // C is the button's own component; the pictures and labels made below are wired into its fields.
  auto* c = go->AddComponent<C>();
  auto image = [&](const std::string& n, Vec2 anchor, Vec2 pos, Vec2 sz, Color colour) {
    GameObject* o = UiFactory::Panel(n, t, anchor, pos, sz, colour);
    auto* img = o->GetComponent<Image>();
    // Otherwise a picture lying over the button could catch the pointer in its place.
    img->raycastTarget = false;
    return img;
  };
  // For a 150 by 96 button the slot is 130 by 43.2, close to the 3 to 1 shape of the thumbnails.
  c->imgGun = image("Gun", {0.5f, 0.4f}, {0, 0}, {size.x - 20, size.y * 0.45f}, {1, 1, 1, 1});
  // The fill is fully clear, so only the outline is seen and the picture under it stays visible.
  Image* border = image("Border", {0.5f, 0.5f}, {0, 0}, size, {0, 0, 0, 0});
  border->borderWidth = 3;
  border->borderColor = {0.95f, 0.62f, 0.18f, 1};
  c->imgBorder = border;
  Text* label = UiFactory::Label("Name", t, "", {0.5f, 0.85f}, {0, 0}, {size.x - 8, 24}, 16);
  // The components name their label field differently; this picks the one that exists at compile
  // time, so either kind can be used for C.
  if constexpr (requires { c->txtWeaponName; })
    c->txtWeaponName = label;
  else
    c->txtName = label;
  // A component without lock marks skips this altogether. One that has imgLock must have
  // imgSelected too. With `marks` false both are left unassigned.
  if constexpr (requires { c->imgLock; }) {
    if (marks) {
      c->imgLock = image("Lock", {0.85f, 0.2f}, {0, 0}, {22, 22}, {0.85f, 0.25f, 0.2f, 1});
      c->imgSelected = image("Selected", {0.15f, 0.2f}, {0, 0}, {22, 22}, {0.3f, 0.8f, 0.35f, 1});
    }
  }
  return go;
}

// A white-on-clear icon drawn from a test of each point (u, v in 0..1 from the top left).
template <class Inside>
TextureImage Icon(Inside inside) {
  TextureImage img;
  img.width = img.height = 64;
  // Zeroes make every pixel transparent; only those inside the shape are written.
  img.rgba.assign(64 * 64 * 4, 0);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Samples the middle of each pixel, so the first is at 1/128 and the shape isn't shifted by
      // half a pixel.
      float u = (x + 0.5f) / 64, v = (y + 0.5f) / 64;
      if (!inside(u, v)) continue;
      uint8_t* p = &img.rgba[(static_cast<size_t>(y) * 64 + x) * 4];
      p[0] = p[1] = p[2] = 235;
      p[3] = 255;
    }
  return img;
}

// The edges count as inside, so two boxes that share an edge leave no gap. v grows downward.
bool Box(float u, float v, float x0, float y0, float x1, float y1) {
  return u >= x0 && u <= x1 && v >= y0 && v <= y1;
}

// A button's picture of `pieces`, the skinned ones wearing `skin` (plain dark wood without one).
TextureImage Thumbnail(const std::vector<Piece>& pieces, const TextureImage* skin) {
  std::vector<MeshThumbnail::Item> items;
  for (const Piece& p : pieces) {
    MeshThumbnail::Item item;
    item.mesh = p.mesh;
    // Turn first, then move, as Part's transform does, so the picture shows the pieces as they sit
    // on the model.
    item.model = glm::translate(Mat4(1), p.pos) * glm::mat4_cast(math::Euler(p.euler));
    // Skinned pieces are white in the lists and would come out blank without a skin.
    item.color = p.skinned && !skin ? Vec4(0.42f, 0.3f, 0.2f, 1) : p.colour;
    // Only the pointer is kept, so `skin` has to live until the picture is drawn.
    if (p.skinned) item.texture = skin;
    items.push_back(std::move(item));
  }
  // Brighter than the scene's light: the pictures sit on dark buttons.
  MeshThumbnail::Shading light;
  light.ambient = {0.7f, 0.72f, 0.8f};
  light.lightColor = {1.5f, 1.4f, 1.25f};
  return MeshThumbnail::Picture(items, 192, 64, {0.2f, -0.3f, 1}, light);
}

// Ties each texture name to a function that draws it. The functions take `name` and `d` by value,
// because they may run after the loops have moved on.
void RegisterTextures() {
  for (const std::string& name : WeaponSkins::Names())
    TextureLibrary::Register(name, [name] {
      WeaponSkins::Pixels p = WeaponSkins::Draw(name, 128);
      TextureImage img;
      img.width = p.width;
      img.height = p.height;
      img.rgba = std::move(p.rgba);
      return img;
    });
  TextureLibrary::Register("icon_muzzle", [] {
    return Icon([](float u, float v) {
      // A thin bar for the barrel, ending in a taller block for the device.
      return Box(u, v, 0.1f, 0.4f, 0.6f, 0.6f) || Box(u, v, 0.6f, 0.3f, 0.9f, 0.7f);
    });
  });
  TextureLibrary::Register("icon_sight", [] {
    return Icon([](float u, float v) {
      // A ring about 5 pixels thick with a cross through it.
      float d = std::hypot(u - 0.5f, v - 0.5f);
      return (d > 0.3f && d < 0.38f) || Box(u, v, 0.48f, 0.15f, 0.52f, 0.85f) ||
             Box(u, v, 0.15f, 0.48f, 0.85f, 0.52f);
    });
  });
  TextureLibrary::Register("icon_skin", [] {
    return Icon([](float u, float v) {
      // Diagonal stripes: along a row the pattern repeats every quarter of the width, 8 pixels on
      // and 8 off, cut to a square with a margin.
      return std::fmod(u * 4 + v * 4, 1.0f) < 0.5f && Box(u, v, 0.1f, 0.1f, 0.9f, 0.9f);
    });
  });
  // The pictures of the weapon and part buttons: the models' own pieces drawn on the CPU, a little from
  // the front and above, as wide as the buttons' picture slots.
  TextureLibrary::Register("gun_rifle", [] { return Thumbnail(RiflePieces(0, true), nullptr); });
  // One picture for each shape of the piece functions, which repeat after three. A new shape there
  // needs this count raised too.
  for (int d = 0; d < 3; ++d) {
    TextureLibrary::Register("part_muzzle" + std::to_string(d), [d] {
      // On the last inches of a barrel, so each device shows its size against it.
      std::vector<Piece> p = MuzzlePieces(d, 0);
      // Runs from -0.12 to 0, so it ends where the device, built for x = 0, begins.
      p.push_back({"Barrel", meshes::Cylinder(0.026f, 0.12f, 10), {-0.06f, 0.02f, 0}, {0, 0, 90}, kMetal});
      return Thumbnail(p, nullptr);
    });
    TextureLibrary::Register("part_sight" + std::to_string(d), [d] {
      // On the rail it mounts to.
      std::vector<Piece> p = SightPieces(d);
      // Its top, at y = 0.07, reaches just into the tube, whose underside is at 0.065, and its 0.4
      // length shows at both ends of it.
      p.push_back({"Rail", meshes::Box({0.4f, 0.02f, 0.035f}), {0.02f, 0.06f, 0}, {0, 0, 0}, kMetal});
      return Thumbnail(p, nullptr);
    });
  }
  for (const std::string& name : WeaponSkins::Names())
    TextureLibrary::Register(WeaponCustomizationDetail::SkinButtonPicture(name), [name] {
      // Half the size of the full skin texture, as the rifle is small in the picture.
      WeaponSkins::Pixels px = WeaponSkins::Draw(name, 64);
      TextureImage skin;
      skin.width = px.width;
      skin.height = px.height;
      skin.rgba = std::move(px.rgba);
      return Thumbnail(RiflePieces(0, true), &skin);
    });
}

}  // namespace

void WeaponModels::RegisterTemplates() {
  RegisterTextures();
  // For the two folders the item's name is passed to the builder, so a weapon needs no template of
  // its own; the buttons below are registered one by one.
  Templates::RegisterFolder("StoreWeapons", StoreModel);
  Templates::RegisterFolder("LoadoutWeapons", LoadoutModel);
  Templates::Register("WeaponStoreButton", [](Transform* parent) {
    return ListButton<mu_WeaponListButton>("WeaponStoreButton", parent, {150, 96}, false);
  });
  Templates::Register("LoadoutCategoryButton", [](Transform* parent) {
    Button* b = UiFactory::MakeButton("LoadoutCategoryButton", parent, "", {0, 0}, {0, 0}, {200, 56});
    auto* c = b->gameObject()->AddComponent<mu_WeaponCatButton>();
    // Relies on the button having a child called "Text" with a Text component, so that name has to
    // match what MakeButton uses.
    c->txtweaponCatName = b->gameObject()->transform()->Find("Text")->gameObject()->GetComponent<Text>();
    return b->gameObject();
  });
  // The same component as the store's button, here with the lock and equipped marks.
  Templates::Register("LoadoutWeaponButton", [](Transform* parent) {
    return ListButton<mu_WeaponListButton>("LoadoutWeaponButton", parent, {170, 100}, true);
  });
  Templates::Register("LoadoutHeaderButton", [](Transform* parent) {
    return ListButton<mu_CustomizationHeaderButton>("LoadoutHeaderButton", parent, {150, 70}, false);
  });
  Templates::Register("LoadoutPartButton", [](Transform* parent) {
    return ListButton<mu_CustomizationButton>("LoadoutPartButton", parent, {150, 100}, true);
  });
}

}  // namespace ls
