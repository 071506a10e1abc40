; yellow palette: yellows and ochre lines. Colours are $BBGGRR, each channel on a level the
; GIF reduction keeps (00, 33, 66, 99, CC, FF).
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$006699
Color_Deg_Metka=$006699
Color_Planets_Metka_Chart1=$0066CC
Color_Planets_Metka_Chart2=$990000
Color_ZodiacColor1=$66CCFF
Color_ZodiacColor2=$99FFFF
Color_ZodiacColor3=$33FFFF
Color_ZodiacColor4=$33CCFF
Color_Card_Cusp_Chart1=$003399
Color_Second_Wheel_Filler=$CCFFFF
