/*
 * Registers the template that getInstance loads by kTemplate when no manager exists. The builder
 * hands the new manager the panel, bar and labels that the download routines write to, so all four
 * must be set here.
 */
#include "engine/core/node.hpp"
#include "engine/core/template.hpp"
#include "services/bundles/asset_bundle_manager.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {

namespace {

void BuildAssetBundleManager(Node& root) {
    auto& manager = root.Add<AssetBundleManager>();
    // The class leaves the panel off by default.
    manager.SHOW_UI_DOWNLOAD = true;
    kit::OverlayRoot(root, PopupOrder::Loading);
    Node& panel = kit::Hidden(kit::Card(root, "DownloadPanel", Bottom(200).Size(560, 170))).GetNode();
    manager.m_PanelDownload = panel;
    manager.m_LbPackageName = kit::Label(panel, "Package", Top(40).Size(500, 40));
    manager.m_ImgProgress = kit::ProgressBar(panel, "Progress", Center().Size(480, 36));
    manager.m_LbPercent = kit::Label(panel, "Percent", Bottom(40).Size(500, 36), {}, kit::kSmall);
}

const RegisterTemplate kManager(AssetBundleManager::kTemplate, BuildAssetBundleManager);

}  // namespace

}  // namespace scoop
